// Catches a rendering failure (or a screen whose code fails to load) and
// shows what to do instead of a blank page.
import { Component, type ReactNode } from 'react';
import { numeroUrgenceGeneral } from '../client/territoire';
import { t } from '../langues';
import { signalerErreur } from './rapports';

type Props = { racine?: boolean; children: ReactNode };

export class LimiteErreur extends Component<Props, { erreur: boolean }> {
  state = { erreur: false };

  static getDerivedStateFromError() {
    return { erreur: true };
  }

  componentDidCatch(erreur: unknown) {
    signalerErreur(erreur, true);
    console.warn(erreur);
  }

  render() {
    if (!this.state.erreur) return this.props.children;
    const { racine } = this.props;
    return (
      <div className="bilan" role="alert">
        <h2>{racine ? t.app.erreur.titreRacine : t.app.erreur.titre}</h2>
        <p>{racine ? t.app.erreur.texteRacine : t.app.erreur.texte}</p>
        <p><strong>{t.app.erreur.urgence(numeroUrgenceGeneral())}</strong></p>
        <div className="actions">
          {!racine && (
            <button type="button" className="principal" onClick={() => this.setState({ erreur: false })}>
              {t.app.erreur.reessayer}
            </button>
          )}
          <button type="button" onClick={() => window.location.reload()}>{t.app.erreur.recharger}</button>
        </div>
      </div>
    );
  }
}
