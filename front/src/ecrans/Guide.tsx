import { EcranAVenir } from './AVenir';

export default function Guide() {
  return <EcranAVenir page="guide" image="plan" />;
}
