// The expected values of every genre. Weights in grams, energies in
// kilocalories, volumes in litres, periods in months. A format reads {key,
// weight, energy, volume, keeping time}; a gesture {kind, months, sheet}.

#include "objets/valeurs_genres.hpp"

namespace kavelo::moteur::objets {

namespace {

constexpr FormatGenre kFormatsChargeurTelephone[] = {
    {"usb-c", 80, {}, {}, {}},
    {"lightning", 80, {}, {}, {}},
    {"micro-usb", 80, {}, {}, {}},
};
constexpr FormatGenre kFormatsPiles[] = {
    {"aa", 23, {}, {}, 120},       {"aaa", 11.5, {}, {}, 120},  {"aaaa", 6.5, {}, {}, 84},
    {"c", 66, {}, {}, 120},        {"d", 135, {}, {}, 120},     {"9v", 45, {}, {}, 84},
    {"bouton", 3, {}, {}, 120},    {"cr123a", 17, {}, {}, 120}, {"18650", 47, {}, {}, {}},
    {"auditive", 0.3, {}, {}, 36},
};
constexpr FormatGenre kFormatsBougies[] = {
    {"cylindrique", 350, {}, {}, {}},
    {"pot", 250, {}, {}, {}},
    {"menagere", 60, {}, {}, {}},
    {"chauffe-plat", 15, {}, {}, {}},
};
constexpr FormatGenre kFormatsEau[] = {
    {"bouteille", 1550, {}, 1.5, {}},         {"bidon-5l", 5150, {}, 5, {}},
    {"petite-bouteille", 520, {}, 0.5, {}},   {"bouteille-1l", 1035, {}, 1, {}},
    {"bouteille-2l", 2060, {}, 2, {}},        {"gallon", 3850, {}, 3.785, {}},
    {"bonbonne-5gal", 19650, {}, 18.927, {}},
};
constexpr FormatGenre kFormatsConserves[] = {
    {"demi", 450, 60, {}, {}},   {"thon", 190, 130, {}, {}},     {"quart", 240, 150, {}, {}},
    {"plat", 880, 1000, {}, {}}, {"confit", 1450, 4300, {}, {}},
};
constexpr FormatGenre kFormatsAlimentsSecs[] = {
    {"pates", 500, 1750, {}, {}},        {"riz", 1000, 3500, {}, {}},
    {"legumineuses", 500, 1700, {}, {}}, {"flocons", 500, 1850, {}, {}},
    {"semoule", 510, 1800, {}, {}},      {"puree", 520, 1750, {}, 12},
    {"soupe", 80, 280, {}, 18},
};
constexpr FormatGenre kFormatsLyophilises[] = {
    {"sachet", 150, 550, {}, 60},
    {"boite", 1000, 2500, {}, 300},
};
constexpr FormatGenre kFormatsEpicerie[] = {
    {"huile", 960, 8280, 1, 18},         {"sucre", 1010, 4000, {}, {}},
    {"miel", 700, 1520, {}, 24},         {"sel", 1030, 0, {}, {}},
    {"gros-sel-1kg", 1020, 0, {}, {}},   {"gros-sel-5kg", 5060, 0, {}, {}},
    {"gros-sel-10kg", 10100, 0, {}, {}}, {"farine", 1010, 3400, {}, 12},
    {"levure", 50, 160, {}, 24},         {"vinaigre", 1050, 180, 1, {}},
};
constexpr FormatGenre kFormatsLaitLongueConservation[] = {
    {"uht", 1050, 460, 1, 6},
    {"poudre", 500, 2000, {}, 18},
};
constexpr FormatGenre kFormatsSemences[] = {
    {"sachet", 20, {}, {}, {}},    {"pommes-de-terre", 1000, {}, {}, 6},
    {"haricots", 100, {}, {}, 36}, {"feves", 100, {}, {}, 60},
    {"pois", 100, {}, {}, 36},     {"courges", 10, {}, {}, 60},
    {"choux", 10, {}, {}, 48},     {"poireaux", 10, {}, {}, 24},
    {"blettes", 10, {}, {}, 48},   {"carottes", 10, {}, {}, 36},
    {"salades", 10, {}, {}, 36},   {"radis", 10, {}, {}, 48},
};
constexpr FormatGenre kFormatsCartouchesGaz[] = {
    {"230", 370, {}, {}, {}},
    {"100", 200, {}, {}, {}},
    {"450", 650, {}, {}, {}},
    {"250", 360, {}, {}, {}},
};
constexpr FormatGenre kFormatsBouteilleGaz[] = {
    {"13kg", 23000, {}, {}, {}},
    {"6kg", 13000, {}, {}, {}},
};
constexpr FormatGenre kFormatsBoisChauffage[] = {
    {"panier", 15000, {}, {}, {}},
    {"stere", 450000, {}, {}, {}},
    {"granules", 15000, {}, {}, {}},
};
constexpr FormatGenre kFormatsMedicaments[] = {
    {"paracetamol", 30, {}, {}, 36},
    {"ibuprofene", 30, {}, {}, 36},
    {"paracetamol-enfant", 150, {}, {}, 24},
    {"antihistaminique", 20, {}, {}, 36},
    {"hydrocortisone", 40, {}, {}, 36},
    {"brulures", 60, {}, {}, 36},
    {"antidiarrheique", 20, {}, {}, 36},
    {"antiacide", 60, {}, {}, 36},
    {"laxatif", 100, {}, {}, 36},
    {"mal-transports", 20, {}, {}, 36},
    {"traitement", 50, {}, {}, {}},
    {"secours", 60, {}, {}, {}},
    {"boite", 150, {}, {}, {}},
};
constexpr FormatGenre kFormatsPapierToilette[] = {
    {"rouleau", 100, {}, {}, {}},
    {"mouchoirs", 80, {}, {}, {}},
};
constexpr FormatGenre kFormatsSacsPoubelle[] = {
    {"30l", 160, {}, {}, {}},  {"50l", 240, {}, {}, {}},   {"100l", 300, {}, {}, {}},
    {"150l", 550, {}, {}, {}}, {"200l", 1000, {}, {}, {}},
};
constexpr FormatGenre kFormatsExtincteur[] = {
    {"poudre-2kg", 3500, {}, {}, {}},
    {"poudre-1kg", 1800, {}, {}, {}},
    {"mousse-6l", 10000, {}, {}, {}},
};
constexpr FormatGenre kFormatsSacADos[] = {
    {"5l", 250, {}, 5, {}},    {"10l", 400, {}, 10, {}},  {"20l", 700, {}, 20, {}},
    {"30l", 1000, {}, 30, {}}, {"40l", 1300, {}, 40, {}}, {"50l", 1600, {}, 50, {}},
    {"65l", 2000, {}, 65, {}},
};
constexpr FormatGenre kFormatsArgentLiquide[] = {
    {"enveloppe", 40, {}, {}, {}}, {"billet-5", 1, {}, {}, {}},  {"billet-10", 1, {}, {}, {}},
    {"billet-20", 1, {}, {}, {}},  {"billet-50", 1, {}, {}, {}}, {"billet-100", 1, {}, {}, {}},
};
constexpr FormatGenre kFormatsChaudiere[] = {
    {"gaz", 40000, {}, {}, {}},        {"fioul", 150000, {}, {}, {}},
    {"bois", 400000, {}, {}, {}},      {"granules", 300000, {}, {}, {}},
    {"electrique", 30000, {}, {}, {}},
};
constexpr FormatGenre kFormatsPoele[] = {
    {"bois", 120000, {}, {}, {}},
    {"granules", 100000, {}, {}, {}},
    {"insert", 150000, {}, {}, {}},
    {"cheminee", 500000, {}, {}, {}},
};
constexpr FormatGenre kFormatsClimatiseur[] = {
    {"split", 38000, {}, {}, {}},
    {"reversible", 40000, {}, {}, {}},
    {"mobile", 30000, {}, {}, {}},
};
constexpr FormatGenre kFormatsPansements[] = {
    {"compresses", 60, {}, {}, 60},
    {"pansements", 40, {}, {}, 60},
    {"ampoules", 20, {}, {}, 60},
    {"sparadrap", 30, {}, {}, {}},
    {"bande", 40, {}, {}, 60},
    {"antiseptique", 120, {}, {}, 36},
    {"serum-physiologique", 180, {}, {}, 36},
};
constexpr FormatGenre kFormatsCarburant[] = {
    {"essence", 750, {}, 1, 12},
    {"gazole", 840, {}, 1, 12},
};

constexpr GesteEntretien kGestesStation[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesPanneauPliant[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPanneauSolaire[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesBatterieDomestique[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesOnduleur[] = {{"verifier", 6, {}}, {"piles", 48, {}}};
constexpr GesteEntretien kGestesInverseurSource[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesGroupeElectrogene[] = {{"verifier", 3, {}}};
constexpr GesteEntretien kGestesBatterieExterne[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesChargeurTelephone[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesAdaptateurUsb[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesAdaptateurUsbC[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesCableUsbC[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesCableUsbCUsbC[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesCableMicroUsb[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesChargeurSolaire[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesChargeurManivelle[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesPiles[] = {{"peremption", 120, {}}};
constexpr GesteEntretien kGestesPilesRechargeables[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesJerrican[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesLampeFrontale[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesLampeTorche[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesLanterne[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesLanterneSolaire[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesLampeDynamo[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesAllumettes[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesBriquetBic[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesBatonsLumineux[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesEau[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesBidonEau[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesFiltreEau[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesPastillesEau[] = {{"peremption", 60, {}}};
constexpr GesteEntretien kGestesJavel[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesCuveEauPluie[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesGardeManger[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesConserves[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesAlimentsSecs[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesLyophilises[] = {{"peremption", 60, 24}};
constexpr GesteEntretien kGestesRationsCombat[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesBarresRations[] = {{"peremption", 60, {}}};
constexpr GesteEntretien kGestesEpicerie[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesLaitLongueConservation[] = {{"peremption", 6, {}}};
constexpr GesteEntretien kGestesCompotes[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesFruitsSecs[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesBiscuits[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesBarresCereales[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesOleagineux[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesOeufsPoudre[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesSemences[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesRechaud[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesBouteilleGaz[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesSacCouchage[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesVetementsChauds[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesVetementPluie[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesChaussuresSolides[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesChaufferettes[] = {{"peremption", 48, {}}};
constexpr GesteEntretien kGestesTente[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPharmacie[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesTrousseSecours[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesMedicaments[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesComprimesIode[] = {{"peremption", 84, {}}};
constexpr GesteEntretien kGestesThermometre[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesGarrot[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesPansementCompressif[] = {{"verifier", 6, 29},
                                                         {"peremption", 60, {}}};
constexpr GesteEntretien kGestesMasques[] = {{"peremption", 60, {}}};
constexpr GesteEntretien kGestesLunettesRechange[] = {{"verifier", 24, {}}};
constexpr GesteEntretien kGestesDefibrillateur[] = {
    {"verifier", 1, {}}, {"piles", 48, {}}, {"peremption", 24, {}}};
constexpr GesteEntretien kGestesCiseauxPince[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesPocheFroid[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesLecteurGlycemie[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesAppareilsAuditifs[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesSavon[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesSavonLiquide[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesGelHydroalcoolique[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesShampoing[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesDentifrice[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesTrousseToilette[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesDetecteurFumee[] = {{"verifier", 1, {}}, {"remplacer", 120, {}}};
constexpr GesteEntretien kGestesDetecteurCo[] = {{"verifier", 1, {}}, {"remplacer", 84, {}}};
constexpr GesteEntretien kGestesExtincteur[] = {{"verifier", 12, {}}, {"remplacer", 120, {}}};
constexpr GesteEntretien kGestesCouvertureAntiFeu[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesSacs[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesEchelleEvacuation[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesBatardeau[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPompeRelevage[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesRadio[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesTalkieWalkie[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesTelephoneSecours[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesGpsRandonnee[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesCordeEscalade[] = {{"verifier", 12, {}}, {"remplacer", 120, {}}};
constexpr GesteEntretien kGestesBaudrier[] = {{"verifier", 12, {}}, {"remplacer", 120, {}}};
constexpr GesteEntretien kGestesKitVoiture[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesCopiesPapiers[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCarteIdentite[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPasseport[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPermisConduire[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPermisChasse[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesJustificatifDomicile[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesLaitInfantile[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesPetitsPots[] = {{"peremption", 18, {}}};
constexpr GesteEntretien kGestesCouches[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesNourritureAnimaux[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesCasierVin[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCaisseVin[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesChaudiere[] = {{"revision", 12, 9}};
constexpr GesteEntretien kGestesPoele[] = {{"revision", 12, 9}};
constexpr GesteEntretien kGestesVanneEau[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPompeAChaleur[] = {{"revision", 24, {}}};
constexpr GesteEntretien kGestesBallonEauChaude[] = {{"revision", 12, 9}};
constexpr GesteEntretien kGestesDetecteurChaleur[] = {{"verifier", 1, {}}, {"remplacer", 120, {}}};
constexpr GesteEntretien kGestesDetecteurGaz[] = {{"verifier", 1, {}}, {"remplacer", 60, {}}};
constexpr GesteEntretien kGestesDetecteurFuite[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesEclairageDetection[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesClapetAntiRetour[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesDifferentiel[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesParafoudre[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesTesteurTension[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesChauffageAppoint[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCuveFioul[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCuveGazAerienne[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCuveGazEnterree[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesClimatiseur[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesKitSolaire[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesBatterie12v[] = {{"recharger", 3, {}}};
constexpr GesteEntretien kGestesEolienne[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesBoosterBatterie[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesBriquetTempete[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesFiltreGravite[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesPailleFiltrante[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesSterilisateurUv[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesCiterneSouple[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesPompeManuelle[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesTrousseTrauma[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesPansementsHemostatiques[] = {{"peremption", 60, {}}};
constexpr GesteEntretien kGestesSelsRehydratation[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesComplementsVitamines[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesOxymetre[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesTensiometre[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesGantsNitrile[] = {{"peremption", 60, {}}};
constexpr GesteEntretien kGestesKitDentaire[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesRepulsifInsectes[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesGiletSauvetage[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesEmbarcationGonflable[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCoffreEnterre[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesTubeCache[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesMasqueGaz[] = {{"peremption", 60, {}}};
constexpr GesteEntretien kGestesCasqueProtection[] = {{"remplacer", 120, {}}};
constexpr GesteEntretien kGestesDosimetre[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesAlarmeAutonome[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesAlarmeMecanique[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesCameraSurveillance[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesAerosolDefense[] = {{"peremption", 48, {}}};
constexpr GesteEntretien kGestesAntenneLora[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesNoeudLora[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesSmartphoneKavelo[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesPackRadioKavelo[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesSsdKavelo[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesTelephoneSatellite[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesBaliseDetresse[] = {{"verifier", 12, {}}, {"piles", 60, {}}};
constexpr GesteEntretien kGestesRecepteurOndesCourtes[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesAntenneRadio[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesMegaphone[] = {{"piles", 12, {}}};
constexpr GesteEntretien kGestesDisqueSauvegarde[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesLiseuse[] = {{"recharger", 6, 23}};
constexpr GesteEntretien kGestesKitSurvie[] = {{"verifier", 6, 2}};
constexpr GesteEntretien kGestesTronconneuse[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesVisseuse[] = {{"recharger", 6, {}}};
constexpr GesteEntretien kGestesRuche[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesVoiture[] = {
    {"verifier", 1, {}}, {"vidange", 12, 46}, {"controle-technique", 24, 46}};
constexpr GesteEntretien kGestesVelo[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesChainesNeige[] = {{"verifier", 12, {}}};
constexpr GesteEntretien kGestesTrousseAnimaux[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesConcentrateurOxygene[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesAppareilPpc[] = {{"verifier", 6, {}}};
constexpr GesteEntretien kGestesLentillesContact[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesCremeSolaire[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesStabilisateurCarburant[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesKitCrevaison[] = {{"peremption", 48, {}}};
constexpr GesteEntretien kGestesLampeStroboscopique[] = {{"piles", 6, 2}};
constexpr GesteEntretien kGestesFuseesDetresse[] = {{"peremption", 36, {}}};
constexpr GesteEntretien kGestesMontreAiguilles[] = {{"piles", 36, {}}};
constexpr GesteEntretien kGestesCafe[] = {{"peremption", 18, {}}};
constexpr GesteEntretien kGestesThe[] = {{"peremption", 24, {}}};
constexpr GesteEntretien kGestesChocolat[] = {{"peremption", 18, {}}};
constexpr GesteEntretien kGestesNouillesInstantanees[] = {{"peremption", 12, {}}};
constexpr GesteEntretien kGestesPansements[] = {{"verifier", 6, 29}};
constexpr GesteEntretien kGestesCarburant[] = {{"peremption", 12, {}}};

constexpr ValeursGenre kValeurs[] = {
    {"station", 12000, {}, {}, kGestesStation, {}, {3, 0, 2}},
    {"panneau-pliant", 6000, {}, {}, kGestesPanneauPliant, {}, {2, 0, 2}},
    {"panneau-solaire", 20000, {}, {}, kGestesPanneauSolaire, {}, {2, 0, 0}},
    {"batterie-domestique", 100000, {}, {}, kGestesBatterieDomestique, {}, {2, 0, 0}},
    {"onduleur", 10000, {}, {}, kGestesOnduleur, {}, {2, 0, 0}},
    {"inverseur-source", 3000, {}, {}, kGestesInverseurSource, {}, {2, 0, 0}},
    {"groupe-electrogene", 25000, {}, {}, kGestesGroupeElectrogene, {}, {2, 0, 1}},
    {"batterie-externe", 350, {}, {}, kGestesBatterieExterne, {}, {3, 3, 3}},
    {"chargeur-telephone",
     80,
     {},
     {},
     kGestesChargeurTelephone,
     kFormatsChargeurTelephone,
     {3, 2, 3}},
    {"adaptateur-usb", 50, {}, {}, kGestesAdaptateurUsb, {}, {2, 2, 2}},
    {"adaptateur-usb-c", 60, {}, {}, kGestesAdaptateurUsbC, {}, {2, 2, 2}},
    {"cable-usb-c", 40, {}, {}, kGestesCableUsbC, {}, {3, 2, 3}},
    {"cable-usb-c-usb-c", 40, {}, {}, kGestesCableUsbCUsbC, {}, {3, 2, 3}},
    {"cable-micro-usb", 40, {}, {}, kGestesCableMicroUsb, {}, {2, 2, 2}},
    {"chargeur-solaire", 400, {}, {}, kGestesChargeurSolaire, {}, {2, 2, 2}},
    {"chargeur-manivelle", 300, {}, {}, kGestesChargeurManivelle, {}, {2, 1, 1}},
    {"piles", 23, {}, {}, kGestesPiles, kFormatsPiles, {3, 3, 3}},
    {"piles-rechargeables", 26, {}, {}, kGestesPilesRechargeables, {}, {2, 1, 2}},
    {"chargeur-piles", 200, {}, {}, {}, {}, {2, 0, 2}},
    {"convertisseur-12v", 400, {}, {}, {}, {}, {0, 0, 3}},
    {"multiprise", 400, {}, {}, {}, {}, {2, 0, 1}},
    {"rallonge", 1200, {}, {}, {}, {}, {2, 0, 1}},
    {"jerrican", 16500, {}, 20, kGestesJerrican, {}, {2, 0, 3}},
    {"lampe-frontale", 90, {}, {}, kGestesLampeFrontale, {}, {3, 3, 3}},
    {"lampe-torche", 150, {}, {}, kGestesLampeTorche, {}, {3, 2, 3}},
    {"lanterne", 400, {}, {}, kGestesLanterne, {}, {3, 1, 2}},
    {"lanterne-solaire", 250, {}, {}, kGestesLanterneSolaire, {}, {2, 1, 2}},
    {"lampe-dynamo", 150, {}, {}, kGestesLampeDynamo, {}, {2, 2, 2}},
    {"bougies", 350, {}, {}, {}, kFormatsBougies, {2, 1, 1}},
    {"allumettes", 20, {}, {}, kGestesAllumettes, {}, {3, 3, 3}},
    {"briquet-bic", 20, {}, {}, kGestesBriquetBic, {}, {3, 3, 3}},
    {"batons-lumineux", 30, {}, {}, kGestesBatonsLumineux, {}, {1, 2, 2}},
    {"eau", 1550, {}, 1.5, kGestesEau, kFormatsEau, {3, 3, 3}},
    {"bidon-eau", 10900, {}, 10, kGestesBidonEau, {}, {3, 0, 3}},
    {"gourde", 180, {}, 0.75, {}, {}, {2, 3, 3}},
    {"filtre-eau", 90, {}, {}, kGestesFiltreEau, {}, {2, 3, 3}},
    {"pastilles-eau", 30, {}, {}, kGestesPastillesEau, {}, {2, 3, 3}},
    {"javel", 1100, {}, 1, kGestesJavel, {}, {3, 1, 2}},
    {"cuve-eau-pluie", 25000, {}, {}, kGestesCuveEauPluie, {}, {2, 0, 0}},
    {"garde-manger", 30000, {}, {}, kGestesGardeManger, {}, {3, 0, 0}},
    {"conserves", 450, 60, {}, kGestesConserves, kFormatsConserves, {3, 1, 3}},
    {"aliments-secs", 500, 1750, {}, kGestesAlimentsSecs, kFormatsAlimentsSecs, {3, 0, 2}},
    {"lyophilises", 150, 550, {}, kGestesLyophilises, kFormatsLyophilises, {2, 3, 3}},
    {"rations-combat", 1300, 3200, {}, kGestesRationsCombat, {}, {2, 2, 3}},
    {"barres-rations", 500, 2400, {}, kGestesBarresRations, {}, {2, 3, 3}},
    {"epicerie", 960, 8280, 1, kGestesEpicerie, kFormatsEpicerie, {3, 0, 1}},
    {"lait-longue-conservation",
     1050,
     460,
     1,
     kGestesLaitLongueConservation,
     kFormatsLaitLongueConservation,
     {2, 0, 2}},
    {"compotes", 95, 60, {}, kGestesCompotes, {}, {2, 3, 3}},
    {"fruits-secs", 260, 700, {}, kGestesFruitsSecs, {}, {2, 3, 3}},
    {"biscuits", 215, 900, {}, kGestesBiscuits, {}, {2, 2, 3}},
    {"barres-cereales", 160, 600, {}, kGestesBarresCereales, {}, {2, 3, 3}},
    {"oleagineux", 210, 1200, {}, kGestesOleagineux, {}, {2, 3, 3}},
    {"oeufs-poudre", 330, 1450, {}, kGestesOeufsPoudre, {}, {2, 1, 2}},
    {"semences", 20, {}, {}, kGestesSemences, kFormatsSemences, {1, 0, 1}},
    {"ouvre-boite", 50, {}, {}, {}, {}, {3, 2, 3}},
    {"rechaud", 500, {}, {}, kGestesRechaud, {}, {3, 2, 3}},
    {"cartouches-gaz", 370, {}, {}, {}, kFormatsCartouchesGaz, {3, 2, 3}},
    {"bouteille-gaz", 23000, {}, {}, kGestesBouteilleGaz, kFormatsBouteilleGaz, {2, 0, 0}},
    {"popote", 300, {}, {}, {}, {}, {2, 2, 3}},
    {"couverts", 80, {}, {}, {}, {}, {2, 2, 2}},
    {"tablettes-combustibles", 100, {}, {}, {}, {}, {1, 2, 2}},
    {"glaciere", 3000, {}, {}, {}, {}, {2, 0, 2}},
    {"bois-chauffage", 15000, {}, {}, {}, kFormatsBoisChauffage, {3, 0, 0}},
    {"couverture-survie", 60, {}, {}, {}, {}, {2, 3, 3}},
    {"couvertures", 1500, {}, {}, {}, {}, {3, 0, 3}},
    {"sac-couchage", 1200, {}, {}, kGestesSacCouchage, {}, {2, 2, 3}},
    {"vetements-chauds", 800, {}, {}, kGestesVetementsChauds, {}, {3, 3, 3}},
    {"vetement-pluie", 250, {}, {}, kGestesVetementPluie, {}, {2, 3, 3}},
    {"chaussures-solides", 900, {}, {}, kGestesChaussuresSolides, {}, {2, 3, 3}},
    {"gants-travail", 120, {}, {}, {}, {}, {2, 2, 2}},
    {"chaufferettes", 50, {}, {}, kGestesChaufferettes, {}, {2, 2, 2}},
    {"tente", 2500, {}, {}, kGestesTente, {}, {1, 1, 2}},
    {"bache", 800, {}, {}, {}, {}, {2, 1, 2}},
    {"ventilateur", 3000, {}, {}, {}, {}, {2, 0, 0}},
    {"pharmacie", 5000, {}, {}, kGestesPharmacie, {}, {3, 0, 0}},
    {"trousse-secours", 400, {}, {}, kGestesTrousseSecours, {}, {3, 3, 3}},
    {"medicaments", 30, {}, {}, kGestesMedicaments, kFormatsMedicaments, {3, 3, 3}},
    {"comprimes-iode", 20, {}, {}, kGestesComprimesIode, {}, {2, 2, 2}},
    {"thermometre", 30, {}, {}, kGestesThermometre, {}, {3, 2, 2}},
    {"garrot", 80, {}, {}, kGestesGarrot, {}, {2, 2, 2}},
    {"pansement-compressif", 60, {}, {}, kGestesPansementCompressif, {}, {2, 3, 3}},
    {"masques", 6, {}, {}, kGestesMasques, {}, {2, 2, 2}},
    {"lunettes-rechange", 40, {}, {}, kGestesLunettesRechange, {}, {3, 3, 3}},
    {"defibrillateur", 2000, {}, {}, kGestesDefibrillateur, {}, {1, 0, 0}},
    {"ciseaux-pince", 60, {}, {}, kGestesCiseauxPince, {}, {2, 2, 2}},
    {"poche-froid", 120, {}, {}, kGestesPocheFroid, {}, {2, 1, 2}},
    {"masque-insufflation", 30, {}, {}, {}, {}, {1, 1, 1}},
    {"pilulier", 80, {}, {}, {}, {}, {2, 2, 2}},
    {"pochette-isotherme", 120, {}, {}, {}, {}, {2, 2, 2}},
    {"lecteur-glycemie", 150, {}, {}, kGestesLecteurGlycemie, {}, {3, 3, 3}},
    {"appareils-auditifs", 20, {}, {}, kGestesAppareilsAuditifs, {}, {3, 3, 3}},
    {"aides-marche", 1500, {}, {}, {}, {}, {3, 2, 3}},
    {"brumisateur", 150, {}, {}, {}, {}, {2, 1, 1}},
    {"savon", 120, {}, {}, kGestesSavon, {}, {3, 2, 2}},
    {"savon-liquide", 330, {}, 0.3, kGestesSavonLiquide, {}, {2, 0, 1}},
    {"gel-hydroalcoolique", 120, {}, 0.1, kGestesGelHydroalcoolique, {}, {3, 2, 2}},
    {"shampoing", 280, {}, 0.25, kGestesShampoing, {}, {2, 0, 1}},
    {"dentifrice", 110, {}, {}, kGestesDentifrice, {}, {2, 2, 2}},
    {"brosse-dents", 20, {}, {}, {}, {}, {2, 2, 2}},
    {"papier-toilette", 100, {}, {}, {}, kFormatsPapierToilette, {3, 2, 3}},
    {"sacs-poubelle", 160, {}, {}, {}, kFormatsSacsPoubelle, {3, 1, 2}},
    {"protections-periodiques", 100, {}, {}, {}, {}, {3, 3, 3}},
    {"trousse-toilette", 300, {}, {}, kGestesTrousseToilette, {}, {2, 2, 2}},
    {"seau-toilette", 2000, {}, {}, {}, {}, {3, 0, 1}},
    {"detecteur-fumee", 150, {}, {}, kGestesDetecteurFumee, {}, {3, 0, 0}},
    {"detecteur-co", 200, {}, {}, kGestesDetecteurCo, {}, {3, 0, 0}},
    {"extincteur", 3500, {}, {}, kGestesExtincteur, kFormatsExtincteur, {3, 0, 2}},
    {"couverture-anti-feu", 600, {}, {}, kGestesCouvertureAntiFeu, {}, {2, 0, 0}},
    {"sacs", 7000, {}, {}, kGestesSacs, {}, {2, 3, 3}},
    {"sac-a-dos", 250, {}, 5, {}, kFormatsSacADos, {1, 3, 3}},
    {"sifflet", 15, {}, {}, {}, {}, {1, 3, 2}},
    {"gilet-reflechissant", 120, {}, {}, {}, {}, {1, 2, 3}},
    {"sacs-etanches", 80, {}, {}, {}, {}, {1, 2, 2}},
    {"tissu-signalement", 60, {}, {}, {}, {}, {2, 2, 2}},
    {"echelle-evacuation", 4000, {}, {}, kGestesEchelleEvacuation, {}, {2, 0, 0}},
    {"batardeau", 10000, {}, {}, kGestesBatardeau, {}, {2, 0, 0}},
    {"sacs-sable", 15000, {}, {}, {}, {}, {2, 0, 0}},
    {"pompe-relevage", 5000, {}, {}, kGestesPompeRelevage, {}, {2, 0, 0}},
    {"coffre-fort", 20000, {}, {}, {}, {}, {1, 0, 0}},
    {"coffre-armes", 40000, {}, {}, {}, {}, {0, 0, 0}},
    {"radio", 300, {}, {}, kGestesRadio, {}, {3, 2, 2}},
    {"talkie-walkie", 200, {}, {}, kGestesTalkieWalkie, {}, {2, 2, 2}},
    {"telephone-secours", 150, {}, {}, kGestesTelephoneSecours, {}, {2, 2, 2}},
    {"boussole", 35, {}, {}, {}, {}, {1, 3, 2}},
    {"carte-papier", 100, {}, {}, {}, {}, {1, 3, 3}},
    {"porte-cartes", 80, {}, {}, {}, {}, {0, 2, 2}},
    {"gps-randonnee", 200, {}, {}, kGestesGpsRandonnee, {}, {0, 2, 2}},
    {"jumelles", 300, {}, {}, {}, {}, {1, 1, 2}},
    {"carnet-crayon", 40, {}, {}, {}, {}, {2, 2, 2}},
    {"box-internet", 500, {}, {}, {}, {}, {1, 0, 0}},
    {"ordinateur-portable", 2000, {}, {}, {}, {}, {1, 0, 1}},
    {"ordinateur-fixe", 8000, {}, {}, {}, {}, {1, 0, 0}},
    {"couteau", 100, {}, {}, {}, {}, {2, 3, 3}},
    {"pince-multifonction", 250, {}, {}, {}, {}, {2, 2, 3}},
    {"ruban-adhesif", 150, {}, {}, {}, {}, {2, 1, 2}},
    {"cordelette", 100, {}, {}, {}, {}, {2, 2, 2}},
    {"corde-escalade", 2500, {}, {}, kGestesCordeEscalade, {}, {1, 1, 1}},
    {"baudrier", 400, {}, {}, kGestesBaudrier, {}, {1, 1, 1}},
    {"boite-a-outils", 5000, {}, {}, {}, {}, {3, 0, 2}},
    {"pelle", 2000, {}, {}, {}, {}, {2, 0, 2}},
    {"pioche", 2500, {}, {}, {}, {}, {1, 0, 1}},
    {"hache", 1000, {}, {}, {}, {}, {2, 0, 2}},
    {"merlin-coins", 4000, {}, {}, {}, {}, {1, 0, 0}},
    {"scie", 500, {}, {}, {}, {}, {2, 0, 2}},
    {"scie-pliante", 220, {}, {}, {}, {}, {1, 2, 2}},
    {"pied-de-biche", 1000, {}, {}, {}, {}, {1, 0, 1}},
    {"kit-voiture", 3000, {}, {}, kGestesKitVoiture, {}, {0, 0, 3}},
    {"copies-papiers", 80, {}, {}, kGestesCopiesPapiers, {}, {3, 3, 3}},
    {"argent-liquide", 40, {}, {}, {}, kFormatsArgentLiquide, {3, 3, 3}},
    {"double-cles", 50, {}, {}, {}, {}, {2, 3, 3}},
    {"carte-identite", 5, {}, {}, kGestesCarteIdentite, {}, {1, 3, 3}},
    {"passeport", 35, {}, {}, kGestesPasseport, {}, {1, 2, 3}},
    {"permis-conduire", 5, {}, {}, kGestesPermisConduire, {}, {0, 1, 3}},
    {"permis-chasse", 10, {}, {}, kGestesPermisChasse, {}, {0, 0, 0}},
    {"livret-famille", 60, {}, {}, {}, {}, {1, 2, 3}},
    {"carnet-sante", 80, {}, {}, {}, {}, {2, 2, 3}},
    {"justificatif-domicile", 5, {}, {}, kGestesJustificatifDomicile, {}, {1, 2, 2}},
    {"jeux-livres", 300, {}, {}, {}, {}, {2, 1, 2}},
    {"jeu-de-cartes", 90, {}, {}, {}, {}, {2, 2, 2}},
    {"doudou", 150, {}, {}, {}, {}, {2, 3, 3}},
    {"lait-infantile", 800, 540, {}, kGestesLaitInfantile, {}, {3, 3, 3}},
    {"petits-pots", 250, 180, {}, kGestesPetitsPots, {}, {3, 3, 3}},
    {"couches", 800, {}, {}, kGestesCouches, {}, {3, 3, 3}},
    {"lingettes", 450, {}, {}, {}, {}, {2, 3, 3}},
    {"biberon", 120, {}, {}, {}, {}, {3, 3, 3}},
    {"tetine", 15, {}, {}, {}, {}, {2, 3, 3}},
    {"porte-bebe", 600, {}, {}, {}, {}, {1, 3, 2}},
    {"nourriture-animaux", 2000, {}, {}, kGestesNourritureAnimaux, {}, {3, 2, 3}},
    {"caisse-transport", 2500, {}, {}, {}, {}, {1, 1, 3}},
    {"casier-vin", 10000, {}, {}, kGestesCasierVin, {}, {0, 0, 0}},
    {"caisse-vin", 9000, {}, {}, kGestesCaisseVin, {}, {0, 0, 0}},
    {"chaudiere", 40000, {}, {}, kGestesChaudiere, kFormatsChaudiere, {1, 0, 0}},
    {"poele", 120000, {}, {}, kGestesPoele, kFormatsPoele, {2, 0, 0}},
    {"tableau-electrique", 5000, {}, {}, {}, {}, {1, 0, 0}},
    {"compteur-electrique", 2000, {}, {}, {}, {}, {1, 0, 0}},
    {"gaz", 500, {}, {}, {}, {}, {1, 0, 0}},
    {"vanne-eau", 500, {}, {}, kGestesVanneEau, {}, {1, 0, 0}},
    {"radiateur-electrique", 8000, {}, {}, {}, {}, {1, 0, 0}},
    {"pompe-a-chaleur", 60000, {}, {}, kGestesPompeAChaleur, {}, {1, 0, 0}},
    {"ballon-eau-chaude", 50000, {}, {}, kGestesBallonEauChaude, {}, {1, 0, 0}},
    {"refrigerateur", 60000, {}, {}, {}, {}, {1, 0, 0}},
    {"congelateur", 50000, {}, {}, {}, {}, {1, 0, 0}},
    {"plaque-induction", 10000, {}, {}, {}, {}, {0, 0, 0}},
    {"plaque-gaz", 8000, {}, {}, {}, {}, {1, 0, 0}},
    {"four", 35000, {}, {}, {}, {}, {0, 0, 0}},
    {"detecteur-chaleur", 150, {}, {}, kGestesDetecteurChaleur, {}, {2, 0, 0}},
    {"detecteur-gaz", 200, {}, {}, kGestesDetecteurGaz, {}, {2, 0, 0}},
    {"detecteur-fuite", 100, {}, {}, kGestesDetecteurFuite, {}, {1, 0, 0}},
    {"eclairage-detection", 800, {}, {}, kGestesEclairageDetection, {}, {1, 0, 0}},
    {"serrure", 1500, {}, {}, {}, {}, {2, 0, 0}},
    {"fixation-meubles", 100, {}, {}, {}, {}, {1, 0, 0}},
    {"barre-appui", 800, {}, {}, {}, {}, {1, 0, 0}},
    {"clapet-anti-retour", 1000, {}, {}, kGestesClapetAntiRetour, {}, {1, 0, 0}},
    {"differentiel", 300, {}, {}, kGestesDifferentiel, {}, {2, 0, 0}},
    {"parafoudre", 300, {}, {}, kGestesParafoudre, {}, {1, 0, 0}},
    {"borne-recharge", 8000, {}, {}, {}, {}, {1, 0, 1}},
    {"testeur-tension", 200, {}, {}, kGestesTesteurTension, {}, {1, 0, 0}},
    {"chauffage-appoint", 10000, {}, {}, kGestesChauffageAppoint, {}, {2, 0, 0}},
    {"cuve-fioul", 150000, {}, {}, kGestesCuveFioul, {}, {1, 0, 0}},
    {"cuve-gaz-aerienne", 500000, {}, {}, kGestesCuveGazAerienne, {}, {2, 0, 0}},
    {"cuve-gaz-enterree", 500000, {}, {}, kGestesCuveGazEnterree, {}, {2, 0, 0}},
    {"climatiseur", 38000, {}, {}, kGestesClimatiseur, kFormatsClimatiseur, {1, 0, 0}},
    {"lave-linge", 70000, {}, {}, {}, {}, {0, 0, 0}},
    {"seche-linge", 40000, {}, {}, {}, {}, {0, 0, 0}},
    {"lave-vaisselle", 45000, {}, {}, {}, {}, {0, 0, 0}},
    {"litiere", 5000, {}, {}, {}, {}, {2, 1, 2}},
    {"niche", 15000, {}, {}, {}, {}, {1, 0, 0}},
    {"kit-solaire", 15000, {}, {}, kGestesKitSolaire, {}, {2, 0, 1}},
    {"batterie-12v", 20000, {}, {}, kGestesBatterie12v, {}, {2, 0, 2}},
    {"eolienne", 20000, {}, {}, kGestesEolienne, {}, {1, 0, 0}},
    {"booster-batterie", 1000, {}, {}, kGestesBoosterBatterie, {}, {1, 0, 3}},
    {"lampe-petrole", 800, {}, {}, {}, {}, {2, 0, 1}},
    {"petrole-lampant", 4200, {}, 5, {}, {}, {2, 0, 1}},
    {"pierre-feu", 40, {}, {}, {}, {}, {1, 3, 2}},
    {"allume-feu", 200, {}, {}, {}, {}, {2, 1, 2}},
    {"briquet-tempete", 60, {}, {}, kGestesBriquetTempete, {}, {1, 2, 2}},
    {"filtre-gravite", 2000, {}, {}, kGestesFiltreGravite, {}, {2, 0, 2}},
    {"paille-filtrante", 55, {}, {}, kGestesPailleFiltrante, {}, {1, 3, 2}},
    {"sterilisateur-uv", 150, {}, {}, kGestesSterilisateurUv, {}, {1, 1, 1}},
    {"citerne-souple", 5000, {}, {}, kGestesCiterneSouple, {}, {2, 0, 1}},
    {"poche-baignoire", 600, {}, {}, {}, {}, {2, 0, 0}},
    {"pompe-manuelle", 8000, {}, {}, kGestesPompeManuelle, {}, {1, 0, 0}},
    {"seaux-alimentaires", 1000, {}, {}, {}, {}, {2, 0, 1}},
    {"moulin-cereales", 3000, {}, {}, {}, {}, {1, 0, 0}},
    {"sterilisateur-bocaux", 5000, {}, {}, {}, {}, {1, 0, 0}},
    {"deshydrateur", 6000, {}, {}, {}, {}, {1, 0, 0}},
    {"machine-sous-vide", 2000, {}, {}, {}, {}, {1, 0, 0}},
    {"cocotte-fonte", 5000, {}, {}, {}, {}, {2, 0, 1}},
    {"marmite-norvegienne", 3000, {}, {}, {}, {}, {1, 0, 0}},
    {"rechaud-bois", 5000, {}, {}, {}, {}, {1, 0, 1}},
    {"four-solaire", 4000, {}, {}, {}, {}, {1, 0, 0}},
    {"barbecue", 15000, {}, {}, {}, {}, {1, 0, 0}},
    {"charbon-bois", 3000, {}, {}, {}, {}, {1, 0, 0}},
    {"bouillotte", 300, {}, {}, {}, {}, {2, 1, 2}},
    {"tapis-sol", 300, {}, {}, {}, {}, {1, 2, 2}},
    {"sac-bivouac", 300, {}, {}, {}, {}, {1, 2, 2}},
    {"hamac", 600, {}, {}, {}, {}, {0, 1, 1}},
    {"moustiquaire", 250, {}, {}, {}, {}, {1, 1, 1}},
    {"trousse-trauma", 600, {}, {}, kGestesTrousseTrauma, {}, {2, 2, 2}},
    {"pansements-hemostatiques", 30, {}, {}, kGestesPansementsHemostatiques, {}, {1, 2, 2}},
    {"attelle", 130, {}, {}, {}, {}, {1, 1, 2}},
    {"sels-rehydratation", 60, {}, {}, kGestesSelsRehydratation, {}, {2, 2, 2}},
    {"complements-vitamines", 100, {}, {}, kGestesComplementsVitamines, {}, {1, 1, 1}},
    {"oxymetre", 60, {}, {}, kGestesOxymetre, {}, {2, 1, 1}},
    {"tensiometre", 400, {}, {}, kGestesTensiometre, {}, {1, 0, 1}},
    {"gants-nitrile", 600, {}, {}, kGestesGantsNitrile, {}, {2, 1, 2}},
    {"kit-dentaire", 100, {}, {}, kGestesKitDentaire, {}, {1, 0, 1}},
    {"tire-tique", 10, {}, {}, {}, {}, {1, 2, 2}},
    {"repulsif-insectes", 100, {}, {}, kGestesRepulsifInsectes, {}, {1, 2, 2}},
    {"manuel-secourisme", 400, {}, {}, {}, {}, {2, 0, 1}},
    {"civiere", 7000, {}, {}, {}, {}, {1, 0, 0}},
    {"sacs-hygieniques", 150, {}, {}, {}, {}, {2, 2, 2}},
    {"douche-solaire", 600, {}, {}, {}, {}, {1, 0, 1}},
    {"lessive-manuelle", 2000, {}, {}, {}, {}, {1, 0, 0}},
    {"bottes-waders", 2000, {}, {}, {}, {}, {2, 0, 1}},
    {"gilet-sauvetage", 600, {}, {}, kGestesGiletSauvetage, {}, {2, 0, 1}},
    {"embarcation-gonflable", 15000, {}, {}, kGestesEmbarcationGonflable, {}, {1, 0, 0}},
    {"malle-securite", 15000, {}, {}, {}, {}, {1, 0, 0}},
    {"coffre-enterre", 10000, {}, {}, kGestesCoffreEnterre, {}, {1, 0, 0}},
    {"cachette", 500, {}, {}, {}, {}, {1, 0, 0}},
    {"tube-cache", 2000, {}, {}, kGestesTubeCache, {}, {1, 0, 0}},
    {"sac-faraday", 200, {}, {}, {}, {}, {1, 1, 1}},
    {"masque-gaz", 700, {}, {}, kGestesMasqueGaz, {}, {1, 1, 1}},
    {"combinaison-protection", 300, {}, {}, {}, {}, {1, 1, 1}},
    {"lunettes-protection", 60, {}, {}, {}, {}, {1, 1, 1}},
    {"protections-auditives", 250, {}, {}, {}, {}, {1, 0, 0}},
    {"bouchons-oreilles", 10, {}, {}, {}, {}, {1, 1, 1}},
    {"casque-protection", 400, {}, {}, kGestesCasqueProtection, {}, {1, 1, 1}},
    {"dosimetre", 150, {}, {}, kGestesDosimetre, {}, {1, 1, 1}},
    {"alarme-autonome", 500, {}, {}, kGestesAlarmeAutonome, {}, {1, 0, 0}},
    {"alarme-mecanique", 250, {}, {}, kGestesAlarmeMecanique, {}, {1, 0, 1}},
    {"camera-surveillance", 400, {}, {}, kGestesCameraSurveillance, {}, {1, 0, 0}},
    {"vision-nocturne", 600, {}, {}, {}, {}, {0, 0, 0}},
    {"volets-barreaux", 20000, {}, {}, {}, {}, {1, 0, 0}},
    {"cadenas", 300, {}, {}, {}, {}, {1, 0, 1}},
    {"chaines", 2000, {}, {}, {}, {}, {1, 0, 0}},
    {"antivol", 1200, {}, {}, {}, {}, {1, 0, 1}},
    {"boite-a-cle", 700, {}, {}, {}, {}, {1, 0, 0}},
    {"arme-longue", 3500, {}, {}, {}, {}, {0, 0, 0}},
    {"arme-poing", 900, {}, {}, {}, {}, {0, 0, 0}},
    {"munitions", 600, {}, {}, {}, {}, {0, 0, 0}},
    {"arc-arbalete", 3000, {}, {}, {}, {}, {0, 0, 0}},
    {"aerosol-defense", 100, {}, {}, kGestesAerosolDefense, {}, {0, 0, 0}},
    {"lance-pierre", 200, {}, {}, {}, {}, {0, 0, 0}},
    {"antenne-lora", 1300, {}, {}, kGestesAntenneLora, {}, {1, 0, 0}},
    {"noeud-lora", 32, {}, {}, kGestesNoeudLora, {}, {2, 2, 2}},
    {"smartphone-kavelo", 260, {}, {}, kGestesSmartphoneKavelo, {}, {2, 3, 3}},
    {"pack-radio-kavelo", 410, {}, {}, kGestesPackRadioKavelo, {}, {2, 3, 3}},
    {"ssd-kavelo", 47, {}, {}, kGestesSsdKavelo, {}, {2, 2, 3}},
    {"telephone-satellite", 300, {}, {}, kGestesTelephoneSatellite, {}, {1, 2, 2}},
    {"balise-detresse", 150, {}, {}, kGestesBaliseDetresse, {}, {0, 2, 1}},
    {"radio-cb", 1500, {}, {}, {}, {}, {1, 0, 2}},
    {"radio-amateur", 3000, {}, {}, {}, {}, {1, 0, 1}},
    {"recepteur-ondes-courtes", 600, {}, {}, kGestesRecepteurOndesCourtes, {}, {2, 1, 1}},
    {"antenne-radio", 3000, {}, {}, kGestesAntenneRadio, {}, {1, 0, 0}},
    {"megaphone", 1500, {}, {}, kGestesMegaphone, {}, {1, 0, 1}},
    {"disque-sauvegarde", 200, {}, {}, kGestesDisqueSauvegarde, {}, {2, 2, 2}},
    {"liseuse", 200, {}, {}, kGestesLiseuse, {}, {1, 1, 1}},
    {"routeur-local", 400, {}, {}, {}, {}, {1, 0, 1}},
    {"miroir-signalisation", 30, {}, {}, {}, {}, {0, 2, 1}},
    {"couteau-survie", 300, {}, {}, {}, {}, {1, 2, 2}},
    {"machette", 600, {}, {}, {}, {}, {0, 0, 1}},
    {"kit-survie", 150, {}, {}, kGestesKitSurvie, {}, {1, 2, 2}},
    {"batons-marche", 500, {}, {}, {}, {}, {0, 2, 1}},
    {"kit-peche", 200, {}, {}, {}, {}, {0, 1, 1}},
    {"pierre-aiguiser", 150, {}, {}, {}, {}, {1, 0, 1}},
    {"tronconneuse", 6000, {}, {}, kGestesTronconneuse, {}, {1, 0, 1}},
    {"visseuse", 1500, {}, {}, kGestesVisseuse, {}, {1, 0, 1}},
    {"escabeau", 6000, {}, {}, {}, {}, {1, 0, 0}},
    {"echelle-simple", 8000, {}, {}, {}, {}, {1, 0, 0}},
    {"echelle-telescopique", 11000, {}, {}, {}, {}, {1, 0, 0}},
    {"sangles", 500, {}, {}, {}, {}, {1, 0, 2}},
    {"kit-couture", 40, {}, {}, {}, {}, {1, 1, 1}},
    {"outils-jardin", 3000, {}, {}, {}, {}, {1, 0, 0}},
    {"bacs-culture", 5000, {}, {}, {}, {}, {1, 0, 0}},
    {"mini-serre", 8000, {}, {}, {}, {}, {1, 0, 0}},
    {"composteur", 10000, {}, {}, {}, {}, {1, 0, 0}},
    {"arrosoir", 1000, {}, {}, {}, {}, {1, 0, 0}},
    {"brouette", 15000, {}, {}, {}, {}, {1, 0, 0}},
    {"ruche", 25000, {}, {}, kGestesRuche, {}, {1, 0, 0}},
    {"voiture", 1300000, {}, {}, kGestesVoiture, {}, {1, 0, 3}},
    {"velo", 14000, {}, {}, kGestesVelo, {}, {1, 1, 0}},
    {"remorque-velo", 10000, {}, {}, {}, {}, {1, 1, 0}},
    {"chariot-pliant", 7000, {}, {}, {}, {}, {1, 1, 1}},
    {"pompe-siphon", 300, {}, {}, {}, {}, {1, 0, 2}},
    {"chaines-neige", 3000, {}, {}, kGestesChainesNeige, {}, {0, 0, 2}},
    {"trousse-animaux", 300, {}, {}, kGestesTrousseAnimaux, {}, {2, 2, 2}},
    {"poules", 2000, {}, {}, {}, {}, {1, 0, 0}},
    {"clapier", 20000, {}, {}, {}, {}, {1, 0, 0}},
    {"fut-etanche", 3000, {}, {}, {}, {}, {1, 0, 0}},
    {"caisse-etanche", 4000, {}, {}, {}, {}, {1, 0, 1}},
    {"caisse-metallique", 8000, {}, {}, {}, {}, {1, 0, 0}},
    {"caisse-rangement", 2000, {}, {}, {}, {}, {1, 0, 1}},
    {"etageres-reserves", 15000, {}, {}, {}, {}, {2, 0, 0}},
    {"cles-coupure", 300, {}, {}, {}, {}, {3, 0, 0}},
    {"concentrateur-oxygene", 15000, {}, {}, kGestesConcentrateurOxygene, {}, {3, 1, 3}},
    {"appareil-ppc", 1500, {}, {}, kGestesAppareilPpc, {}, {3, 2, 3}},
    {"lentilles-contact", 150, {}, {}, kGestesLentillesContact, {}, {2, 2, 2}},
    {"creme-solaire", 120, {}, {}, kGestesCremeSolaire, {}, {1, 2, 2}},
    {"chapeau-soleil", 100, {}, {}, {}, {}, {1, 2, 2}},
    {"lunettes-soleil", 30, {}, {}, {}, {}, {1, 2, 2}},
    {"bouteille-isotherme", 400, {}, 0.5, {}, {}, {2, 1, 2}},
    {"thermometre-frigo", 60, {}, {}, {}, {}, {2, 0, 0}},
    {"stabilisateur-carburant", 300, {}, {}, kGestesStabilisateurCarburant, {}, {1, 0, 2}},
    {"kit-crevaison", 2500, {}, {}, kGestesKitCrevaison, {}, {0, 0, 3}},
    {"kit-reparation", 200, {}, {}, {}, {}, {2, 1, 2}},
    {"lampe-stroboscopique", 150, {}, {}, kGestesLampeStroboscopique, {}, {1, 2, 2}},
    {"fusees-detresse", 300, {}, {}, kGestesFuseesDetresse, {}, {0, 1, 2}},
    {"panneau-signalisation", 500, {}, {}, {}, {}, {2, 1, 2}},
    {"sacs-zip-aluminium", 200, {}, {}, {}, {}, {2, 1, 1}},
    {"bassine-pliable", 400, {}, {}, {}, {}, {2, 0, 1}},
    {"barometre", 300, {}, {}, {}, {}, {1, 0, 0}},
    {"montre-aiguilles", 50, {}, {}, kGestesMontreAiguilles, {}, {1, 2, 1}},
    {"loupe-fresnel", 20, {}, {}, {}, {}, {0, 1, 1}},
    {"cafe", 260, 0, {}, kGestesCafe, {}, {2, 1, 2}},
    {"the", 60, 0, {}, kGestesThe, {}, {1, 1, 1}},
    {"chocolat", 105, 550, {}, kGestesChocolat, {}, {2, 2, 2}},
    {"nouilles-instantanees", 90, 380, {}, kGestesNouillesInstantanees, {}, {2, 2, 2}},
    {"pansements", 60, {}, {}, kGestesPansements, kFormatsPansements, {3, 3, 3}},
    {"lessive", 1600, {}, 1.5, {}, {}, {2, 0, 0}},
    {"liquide-vaisselle", 550, {}, 0.5, {}, {}, {2, 0, 0}},
    {"sciure", 2000, {}, {}, {}, {}, {2, 0, 1}},
    {"alcool-bruler", 900, {}, 1, {}, {}, {1, 1, 1}},
    {"carburant", 750, {}, 1, kGestesCarburant, kFormatsCarburant, {2, 0, 3}},
};

}  // namespace

std::span<const ValeursGenre> valeurs_genres() {
  return kValeurs;
}

}  // namespace kavelo::moteur::objets
