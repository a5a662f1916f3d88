import { EcranAVenir } from './AVenir';

export default function Assistant() {
  return <EcranAVenir page="assistant" image="messagerie" />;
}
