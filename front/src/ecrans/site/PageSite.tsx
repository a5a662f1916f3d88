// The Lieux page: the household's places described room by room. It shows
// the place editor as the "Plan" tab does, opened on the model.
import { EntetePage } from '../../composants/EntetePage';
import { t } from '../../langues';
import { LieuPieceParPiece } from './LieuPieceParPiece';
import './site.css';

export default function PageSite() {
  return (
    <div className="page page-site">
      <EntetePage section={t.site.section} nom={t.app.pages.site.titre} titre={t.app.pages.site.titre}>
        <p>{t.site.titre}</p>
      </EntetePage>
      <LieuPieceParPiece pieceParPiece vue="plan" etapeInitiale="maquette" />
    </div>
  );
}
