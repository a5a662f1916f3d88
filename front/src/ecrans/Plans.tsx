import { EcranAVenir } from './AVenir';

export default function Plans() {
  return <EcranAVenir page="plans" image="plan" />;
}
