import { EcranAVenir } from './AVenir';

export default function CarnetDeBord() {
  return <EcranAVenir page="carnet" image="plan" />;
}
