import { EcranAVenir } from './AVenir';

export default function Calculateurs() {
  return <EcranAVenir page="calculateurs" image="stocks" />;
}
