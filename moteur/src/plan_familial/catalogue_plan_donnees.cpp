// The family plan's built-in tables, one per territory, each task and
// reminder with the page of the territory's guide that it cites (0: none).
#include "plan_familial/catalogue_plan_donnees.hpp"

namespace kavelo::moteur::donnees_plan {

// clang-format off
const TacheBrute kTachesFrance[9] = {
    {"couper", "Couper gaz, électricité et eau",
     "Savoir où sont le robinet de gaz, le tableau électrique et la vanne d'eau, et les fermer à l'alerte si c'est sans danger", 19},
    {"sacs", "Prendre les sacs d'évacuation",
     "Emporter le kit d'urgence pour la mise à l'abri ou l'évacuation", 20},
    {"dernier-moment", "Affaires du dernier moment",
     "Téléphone et chargeur, médicaments propres à une maladie, papiers d'identité, moyen de paiement", 20},
    {"enfants", "Enfants et école",
     "Rester joignable par l'école, sans aller chercher les enfants pendant l'alerte : les enseignants les gardent à l'abri", 20},
    {"animaux", "Animaux",
     "Les emmener avec leur carnet de santé, ou les laisser à l'abri en hauteur avec eau et nourriture", 20},
    {"personne-vulnerable", "Personne isolée ou fragile",
     "Prendre de ses nouvelles comme convenu avec elle, ou passer la voir si le téléphone ne marche plus", 8},
    {"radio", "Écouter la radio",
     "Allumer la radio pour savoir ce qui se passe et ce que demandent les autorités", 20},
    {"contact-familial", "Donner des nouvelles au contact hors zone",
     "Si le foyer est séparé, chacun joint le point de contact familial", 18},
    {"autre", "Autre",
     "", 0},
};

const TacheBrute kTachesEtatsUnis[9] = {
    {"couper", "Shut off gas, electricity, and water",
     "Know where the gas meter valve, the electrical panel, and the main water valve are; shut them off only if your home is damaged and you are told to", 19},
    {"sacs", "Take the go-bags",
     "Take the emergency kit or go-bags whether you shelter in place or evacuate", 20},
    {"dernier-moment", "Last-minute items",
     "Phone and charger, prescription medications, identification, cash or cards", 20},
    {"enfants", "Children and school",
     "Know how the school or daycare will reach parents, where it would evacuate to, and how it plans to reunite families", 18},
    {"animaux", "Pets",
     "Bring pets inside or take them with you: pets left behind may end up lost or injured", 20},
    {"personne-vulnerable", "Isolated or vulnerable person",
     "Check on older adults and neighbors who may need help or a ride", 8},
    {"radio", "Listen to the radio",
     "Turn on a battery-powered radio or NOAA Weather Radio for official news and instructions", 20},
    {"contact-familial", "Update the out-of-state contact",
     "If the household is separated, everyone shares updates through the out-of-state contact", 18},
    {"autre", "Other",
     "", 0},
};

const TacheBrute kTachesRoyaumeUni[9] = {
    {"couper", "Turn off gas, electricity and water",
     "Know where the water stop tap, the gas shut-off valve and the main switch on the fuse board are, and turn them off if you have to leave because of flooding or a leak", 19},
    {"sacs", "Take the grab bag",
     "Take the spare bag of essentials kept ready in case you are asked to leave quickly", 28},
    {"dernier-moment", "Last-minute items",
     "Regular prescribed medication, mobile phone, cash and cards, copies of important documents and photo ID", 28},
    {"enfants", "Children and school",
     "Check that the school or childcare has your correct phone numbers", 18},
    {"animaux", "Pets",
     "If you are evacuated, take pets and their food, with cats and small animals in a pet carrier or secure box", 4},
    {"personne-vulnerable", "Isolated or vulnerable person",
     "Check in on anyone who lives alone or needs extra support, and visit them as agreed if you cannot call during an outage", 8},
    {"radio", "Listen to the radio",
     "Tune in to the local and national stations you use for news on a battery or wind-up FM radio", 8},
    {"contact-familial", "Keep in touch with the family",
     "If the household is separated and you cannot return home or contact each other, go to the agreed meeting point", 26},
    {"autre", "Other",
     "", 0},
};

const RappelBrut kRappelsFrance[9] = {
    {18, "Point de contact familial : une personne de confiance qui habite une autre commune. Si le foyer est séparé, chacun l'appelle ou lui écrit pour donner des nouvelles."},
    {18, "Lieu d'évacuation : la mairie désigne les points de rassemblement et les centres d'accueil dans son plan communal de sauvegarde. Faites au moins une fois le trajet, avec un itinéraire de secours."},
    {26, "Points de convergence de plus en plus loin, jusqu'à une base arrière hors de la zone exposée : chacun doit être plus sûr, pour le risque en cause, que le lieu qu'on quitte."},
    {26, "Règle connue de tous : si l'on est séparé et que les téléphones ne passent plus, on rejoint le premier point, puis le suivant s'il est inaccessible ; on laisse un message daté si l'on repart."},
    {18, "Numéros utiles écrits sur papier près du téléphone et enregistrés dans chaque portable : mairie, préfecture, urgences électricité et gaz, eau, assureur, médecin, écoles, point de contact familial."},
    {18, "Carte d'urgence pour chaque personne, dans le portefeuille ou le cartable : nom, personnes à prévenir, point de contact familial, lieux d'abri et d'évacuation, traitements et allergies."},
    {8, "Les réseaux saturent vite : donnez des nouvelles par SMS ou messages courts, et gardez les appels pour les urgences."},
    {20, "N'allez pas chercher les enfants à l'école pendant l'alerte : les enseignants les gardent à l'abri selon le plan de mise en sûreté de l'établissement."},
    {17, "Gardez une radio à piles et notez les fréquences locales des radios du service public, qui diffusent les consignes."},
};

const RappelBrut kRappelsEtatsUnis[9] = {
    {18, "Out-of-state contact: choose one, with at least two ways to reach that person. If local communication is down, everyone in the family shares updates through that contact."},
    {18, "Evacuation: find your state and county evacuation zones and routes, learn alternate routes, and plan how you would leave without a car."},
    {26, "Meeting places in several directions: one in your neighborhood, another farther away, and a place to go outside the hazard area, matched to each type of disaster."},
    {26, "When you leave, tell your out-of-state contact where you are going, and leave a note saying when you left and where you are going."},
    {18, "Write down important phone numbers somewhere other than your cell phone: doctors, pharmacy, insurance, veterinarian, and the electric, gas, and water companies."},
    {18, "Make sure everyone carries a copy of the plan, as a wallet card or on a phone, and post one in a central place at home, such as on the refrigerator."},
    {8, "Networks can be overwhelmed: send a text instead of calling, and keep calls for emergencies."},
    {20, "Ask ahead of time how your children's school or daycare will communicate with parents, where it would evacuate to, and how it plans to reunite families."},
    {17, "Keep a battery-powered or hand-crank radio and a NOAA Weather Radio with tone alert, and sign up for your community's alert and warning system."},
};

const RappelBrut kRappelsRoyaumeUni[12] = {
    {18, "Write the plan down: keep a printed or handwritten copy where everyone knows, with your passports, birth certificates and insurance documents."},
    {18, "The plan says what to do in an emergency, how you will stay informed, your meeting places, important numbers and the support needs of your household. Review it whenever your circumstances change."},
    {26, "Agree a meeting point in case you cannot return home or contact each other: close to home, easy to find and open to the public, sheltered and safe in bad weather, and reachable by everyone, including children, older people and anyone with additional needs."},
    {26, "Know at least one alternative way home that does not rely on mobile apps, such as a different train line, bus route or road."},
    {27, "For each hazard, decide in advance whether you would go in, stay in and tune in, or leave when the emergency services tell you to. Do not evacuate a radiation emergency unless told to."},
    {18, "Write important numbers on paper where you can find them in a power cut: 999 for emergencies, 101 for the police, 111 for NHS advice, 105 for power cuts (03457 643643 in Northern Ireland), 0800 111 999 for gas emergencies in Great Britain (0800 002 001 in Northern Ireland), and the people you would contact."},
    {18, "Add emergency contacts or medical information to your mobile phone (ICE or Medical ID), knowing that anyone holding the phone could see it."},
    {18, "Check that your child's school or childcare has your correct phone numbers."},
    {8, "If you cannot reach 999 or 112, try both a mobile and a landline, and use your devices sparingly to save battery until you can charge them again."},
    {8, "Keep a battery or wind-up FM radio with spare batteries, and write down on paper the frequencies of the local and national stations you use for news."},
    {8, "Swap contact details with neighbours, and agree with anyone who lives alone that if you cannot call during an outage, you or another trusted person will visit them."},
    {28, "Keep the essentials you would need if asked to leave quickly in a grab bag, waterproof and somewhere easy to reach."},
};
// clang-format on

}  // namespace kavelo::moteur::donnees_plan
