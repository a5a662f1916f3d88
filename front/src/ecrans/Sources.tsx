import { EcranAVenir } from './AVenir';

export default function Sources() {
  return <EcranAVenir page="sources" image="plan" />;
}
