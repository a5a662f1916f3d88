import { EcranAVenir } from './AVenir';

export default function Inventaire() {
  return <EcranAVenir page="inventaire" image="stocks" />;
}
