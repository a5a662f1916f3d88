// The flooding sheet of the United Kingdom, in our own words, after:
//   "What to do in a flood", Environment Agency (GOV.UK),
//   https://check-for-flooding.service.gov.uk/what-to-do-in-a-flood, read on 2026-12-17.
// Its three warning levels (alert: prepare; warning: act; severe warning: survive)
// shape the questions. The other English sheets are shared with the United States.
import { fiche, issue as i, question as q } from './types';

const LISTEN = 'Keep up with the flood warnings and local radio, and do what the emergency services tell you.';
const BAG = 'Take a bag with your medicines and insurance papers.';

export const SOURCE_INONDATION_UK = {
  adresse: 'https://check-for-flooding.service.gov.uk/what-to-do-in-a-flood',
  editeur: 'Environment Agency (GOV.UK)',
  titre: 'What to do in a flood',
  consulteLe: '2026-12-17',
};

export const inondationUk = fiche({
  source: SOURCE_INONDATION_UK,
  conduite: 'Get ready at a flood alert, act at a flood warning, and at a severe flood warning keep your family safe and follow the emergency services.',
  recommandationsBase: [
    LISTEN,
    'Know how to turn off the gas, electricity and water at the mains.',
    'Move the family, pets and the car out of the water’s way while you still can.',
    'Never walk or drive through flood water, and never touch an electrical switch while standing in water.',
  ],
  debut: 'q-ordre',
  questions: [
    q('q-ordre', 'Have the emergency services told you to leave, or is anyone in immediate danger?', [
      ['oui', 'Yes', 'i-evacuer-ordre'], ['non', 'No', 'q-lieu'],
    ], 'In immediate danger, call 999.'),
    q('q-lieu', 'Where are you?', [['batiment', 'In a building', 'q-etage'], ['dehors', 'Outside or in a vehicle', 'i-abri-exterieur']]),
    q('q-etage', 'Is there an upper floor or high place above the water, with a way out?', [
      ['oui', 'Yes', 'i-rester-hauteur'], ['non', 'No', 'q-eau-dehors'],
    ]),
    q('q-eau-dehors', 'Is the water already around the building?', [
      ['non', 'No, not yet', 'i-evacuer-anticipe'], ['oui', 'Yes', 'i-rester-piege'],
    ]),
  ],
  issues: [
    i('i-evacuer-ordre', 'evacuer-immediat', 'Leave as you are told', 'Go now, the way the emergency services tell you.', [
      BAG, 'Turn off the gas, electricity and water if it is safe to do so.', 'Take the family and pets with you.', 'Come back only when you are told it is safe.',
    ], ['Do not walk or drive through flood water.']),
    i('i-rester-hauteur', 'rester', 'Go upstairs', 'Move the family and pets up to a safe, high place that has a way out.', [
      'Take up your bag, medicines, water, a torch and a radio.', 'Move valuables and important papers upstairs if there is time.', LISTEN,
    ], ['Never touch an electrical switch while standing in water.']),
    i('i-evacuer-anticipe', 'evacuer-prepare', 'Get out before the water comes', 'Flooding is expected: leave for higher ground while the roads are still clear.', [
      BAG, 'Move the car to higher ground if it is safe.', 'Turn off the gas, electricity and water if it is safe to do so.', 'Put up flood barriers or air-brick covers if you have them.',
    ], ['Do not drive on flooded roads.']),
    i('i-rester-piege', 'rester', 'Stay high and call for help', 'Do not try to leave through the water: go to the highest place you can reach and call 999.', [
      'Go to the highest place in the building with a way out.', 'Call 999 and say where you are.', 'Wait for the emergency services.',
    ], ['Flood water can hide open drains and holes.']),
    i('i-abri-exterieur', 'abri-proche', 'Get to higher ground', 'Move away from the water to higher ground.', [
      'Leave the vehicle if the water rises around it and you can get out safely.', 'Walk to higher ground, away from rivers and the sea front.', LISTEN,
    ], ['Do not cross flooded roads, bridges or paths.']),
  ],
});
