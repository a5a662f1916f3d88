import { EcranAVenir } from './AVenir';

export default function Ressources() {
  return <EcranAVenir page="ressources" image="stocks" />;
}
