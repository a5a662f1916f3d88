import { EcranAVenir } from './AVenir';

export default function Site() {
  return <EcranAVenir page="site" image="plan" />;
}
