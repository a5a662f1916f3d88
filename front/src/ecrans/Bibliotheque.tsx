import { EcranAVenir } from './AVenir';

export default function Bibliotheque() {
  return <EcranAVenir page="bibliotheque" image="plan" />;
}
