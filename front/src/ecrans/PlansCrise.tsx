import { EcranAVenir } from './AVenir';

export default function PlansCrise() {
  return <EcranAVenir page="planscrise" image="plan" />;
}
