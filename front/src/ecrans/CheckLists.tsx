import { EcranAVenir } from './AVenir';

export default function CheckLists() {
  return <EcranAVenir page="checklists" image="plan" />;
}
