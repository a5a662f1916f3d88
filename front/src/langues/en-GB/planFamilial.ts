import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const planFamilial: Partiel<Textes['planFamilial']> = {
  contacts: {
    champs: { lien: 'Relationship (grandmother, neighbour…)' },
  },
  ecoles: {
    champs: { exemple: 'School, nursery, secondary school…' },
  },
  rolesContactEtatsUnis: [
    'Out-of-state contact',
    'Neighbour',
    'Doctor',
    'Paediatrician',
    'Pharmacy',
    'Veterinarian',
    'Medical insurance',
    'Home insurance',
    'School or childcare',
    'Work',
    'County emergency management',
    "Sheriff's office",
  ],
  rolesContactRoyaumeUni: [
    'Family contact',
    'Neighbour',
    'GP',
    'Pharmacy',
    'Local council',
    'Electricity supplier',
    'Gas supplier',
    'Water supplier',
    'Insurer',
    'School or childcare',
  ],
  rolesContact: [
    'Family contact point',
    'Family',
    'Neighbour',
    'Town hall',
    'Prefecture',
    'Family doctor',
    'Power emergencies',
    'Gas emergencies',
    'Water utility',
    'Insurer',
    'School',
  ],
};

export const impressionPlanFamilial: Partiel<Textes['impressionPlanFamilial']> = {
  antipoison: 'Poisoning, poison centres open 24/7:',
};
