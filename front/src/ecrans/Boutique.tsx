import { EcranAVenir } from './AVenir';

export default function Boutique() {
  return <EcranAVenir page="boutique" image="stocks" />;
}
