import { EcranAVenir } from './AVenir';

export default function Projet() {
  return <EcranAVenir page="projet" image="plan" />;
}
