import { EcranAVenir } from './AVenir';

export default function PlanFamilial() {
  return <EcranAVenir page="planfamilial" image="membres" />;
}
