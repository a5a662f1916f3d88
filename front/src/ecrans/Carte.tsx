import { EcranAVenir } from './AVenir';

export default function Carte() {
  return <EcranAVenir page="carte" image="plan" />;
}
