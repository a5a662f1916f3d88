import type { Textes } from '../fr';
import type { Partiel } from '../fusion';

export const calculateurs: Partiel<Textes['calculateurs']> = {
  solaire: {
    dapresEtat: 'from the state',
    etatsManquants: (n: number) => `${n} state${n === 1 ? '' : 's'} not yet retrieved from NREL: enter the solar irradiance.`,
  },
  potager: {
    culturesChoix: { 'plein-champ': 'In open ground', abri: 'Under cover (greenhouse, polytunnel)', tous: 'Both' },
    onglets: { calendrier: 'Calendar', surface: 'Area to grow', semences: 'Seeds', plantes: 'Poisonous plants' },
    uk: { inondation: 'Garden produce after a flood' },
    us: {
      sansDate: 'Good for summer planting, with no date in the source',
      gel: (dernier: string, premier: string, n: number) =>
        `Last spring frost around ${dernier}, first autumn frost around ${premier}: medians of ${n} NOAA station${n === 1 ? '' : 's'} of the state in this half-zone. Frost is still possible after the spring date one year in two.`,
    },
    plantes: { centresUs: 'US poison centres, 24/7:', antipoison: 'Poison Help' },
  },
};
