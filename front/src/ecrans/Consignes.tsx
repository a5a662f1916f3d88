import { EcranAVenir } from './AVenir';

export default function Consignes() {
  return <EcranAVenir page="consignes" image="plan" />;
}
