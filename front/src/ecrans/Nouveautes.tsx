import { EcranAVenir } from './AVenir';

export default function Nouveautes() {
  return <EcranAVenir page="nouveautes" image="plan" />;
}
