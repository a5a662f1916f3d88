import { EcranAVenir } from './AVenir';

export default function PremiersSecours() {
  return <EcranAVenir page="secours" image="plan" />;
}
