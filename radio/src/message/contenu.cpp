#include "message/contenu.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavelo::radio {

namespace {

template <class... F>
struct Surcharge : F... {
  using F::operator()...;
};

void ecrire_position(Octets& s, const PositionRadio& p) {
  ecrire_zigzag(s, p.latitude);
  ecrire_zigzag(s, p.longitude);
  ecrire_zigzag(s, p.altitude);
  ecrire_varint(s, p.heure);
  s.push_back(p.batterie);
}

Resultat<PositionRadio> lire_position(Lecteur& l) {
  PositionRadio p;
  KAVELO_LIRE(p.latitude, lire_zigzag(l));
  KAVELO_LIRE(p.longitude, lire_zigzag(l));
  KAVELO_LIRE(p.altitude, lire_zigzag(l));
  std::uint64_t heure = 0;
  KAVELO_LIRE(heure, lire_varint(l));
  p.heure = static_cast<std::uint32_t>(heure);
  KAVELO_LIRE(p.batterie, lire_octet(l));
  return p;
}

void ecrire_points(Octets& s, const std::vector<PointGeo>& points) {
  ecrire_varint(s, points.size());
  std::int64_t lat = 0;
  std::int64_t lon = 0;
  for (const auto& p : points) {
    ecrire_zigzag(s, p.latitude - lat);
    ecrire_zigzag(s, p.longitude - lon);
    lat = p.latitude;
    lon = p.longitude;
  }
}

Resultat<std::vector<PointGeo>> lire_points(Lecteur& l, std::size_t limite) {
  std::uint64_t n = 0;
  KAVELO_LIRE(n, lire_varint(l));
  if (n > limite) return echec(std::to_string(n) + " sommets refusés");
  std::vector<PointGeo> points;
  points.reserve(n);
  std::uint32_t lat = 0;
  std::uint32_t lon = 0;
  for (std::uint64_t i = 0; i < n; ++i) {
    std::int32_t dlat = 0;
    std::int32_t dlon = 0;
    KAVELO_LIRE(dlat, lire_zigzag(l));
    KAVELO_LIRE(dlon, lire_zigzag(l));
    lat += static_cast<std::uint32_t>(dlat);
    lon += static_cast<std::uint32_t>(dlon);
    points.push_back({static_cast<std::int32_t>(lat), static_cast<std::int32_t>(lon)});
  }
  return points;
}

Resultat<std::uint16_t> lire_numero(Lecteur& l) {
  std::uint64_t n = 0;
  KAVELO_LIRE(n, lire_varint(l));
  return static_cast<std::uint16_t>(n);
}

Resultat<std::vector<std::uint16_t>> lire_numeros(Lecteur& l, std::uint64_t n) {
  std::vector<std::uint16_t> numeros;
  numeros.reserve(n);
  for (std::uint64_t i = 0; i < n; ++i) {
    std::uint16_t v = 0;
    KAVELO_LIRE(v, lire_numero(l));
    numeros.push_back(v);
  }
  return numeros;
}

void ecrire_foyer(Octets& s, const FoyerObjet& f) {
  Octets fiche;
  ecrire_bloc_octets(fiche, f.nom);
  ecrire_varint(fiche, f.le_min);
  if (f.position) {
    fiche.push_back(1);
    ecrire_zigzag(fiche, f.position->latitude);
    ecrire_zigzag(fiche, f.position->longitude);
  } else {
    fiche.push_back(0);
  }
  const std::size_t membres = std::min(f.membres.size(), kMaxMembresFoyer);
  fiche.push_back(static_cast<std::uint8_t>(membres));
  for (std::size_t i = 0; i < membres; ++i) {
    ecrire_bloc_octets(fiche, f.membres[i].prenom);
    fiche.push_back(f.membres[i].categorie);
    ecrire_varint(fiche, f.membres[i].annee_naissance);
  }
  ecrire_varint(fiche, f.ressources.size());
  for (const auto& r : f.ressources) {
    fiche.push_back(r.code);
    ecrire_varint(fiche, r.valeur);
  }
  ecrire_bloc_octets(s, VueOctets(fiche));
}

Resultat<FoyerObjet> lire_foyer(Lecteur& externe) {
  std::uint64_t longueur = 0;
  KAVELO_LIRE(longueur, lire_varint(externe));
  if (longueur > externe.restant()) return echec(kMessageTronque);
  Lecteur l{externe.octets.subspan(externe.position, longueur), 0};
  externe.position += longueur;
  FoyerObjet f;
  KAVELO_LIRE(f.nom, lire_bloc_octets(l));
  KAVELO_LIRE(f.le_min, lire_varint_u32(l));
  std::uint8_t etiquette = 0;
  KAVELO_LIRE(etiquette, lire_octet(l));
  if (etiquette != 0) {
    PointGeo p;
    KAVELO_LIRE(p.latitude, lire_zigzag(l));
    KAVELO_LIRE(p.longitude, lire_zigzag(l));
    f.position = p;
  }
  std::uint64_t n = 0;
  KAVELO_LIRE(n, lire_varint(l));
  if (n > kMaxMembresFoyer)
    return echec("fiche de foyer de " + std::to_string(n) + " membres refusée");
  for (std::uint64_t i = 0; i < n; ++i) {
    MembreFoyer m;
    KAVELO_LIRE(m.prenom, lire_bloc_octets(l));
    KAVELO_LIRE(m.categorie, lire_octet(l));
    if (m.categorie > 3) m.categorie = 0;
    std::uint64_t annee = 0;
    KAVELO_LIRE(annee, lire_varint(l));
    m.annee_naissance = annee >= 65536 ? 0 : static_cast<std::uint16_t>(annee);
    f.membres.push_back(std::move(m));
  }
  KAVELO_LIRE(n, lire_varint(l));
  if (n > kMaxRessourcesFoyer) {
    return echec("fiche de foyer de " + std::to_string(n) + " ressources refusée");
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    RessourceFoyer r;
    KAVELO_LIRE(r.code, lire_octet(l));
    std::uint64_t valeur = 0;
    KAVELO_LIRE(valeur, lire_varint(l));
    r.valeur = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(valeur, std::numeric_limits<std::uint32_t>::max()));
    if (r.code >= 1 && r.code <= 10) f.ressources.push_back(r);
  }
  return f;
}

void ecrire_point(Octets& s, const PointObjet& p) {
  const bool spot = !p.infos.vide();
  s.push_back(spot ? 5 : (p.signale_le_min != 0 ? 4 : 1));
  s.push_back(p.categorie);
  ecrire_zigzag(s, p.latitude);
  ecrire_zigzag(s, p.longitude);
  ecrire_bloc_octets(s, p.nom);
  ecrire_bloc_octets(s, p.note);
  if (!spot && p.signale_le_min == 0) return;
  ecrire_varint(s, p.signale_le_min);
  if (!spot) return;
  const auto& i = p.infos;
  s.push_back(static_cast<std::uint8_t>(i.etat | (i.gravite << 2) | (i.fiabilite << 4)));
  std::uint8_t b = i.acces;
  if (!i.quantite.empty()) b |= 16;
  if (!i.horaires.empty()) b |= 32;
  if (!i.contact.empty()) b |= 64;
  if (!i.attributs.empty()) b |= 128;
  s.push_back(b);
  if (!i.quantite.empty()) ecrire_bloc_octets(s, i.quantite);
  if (!i.horaires.empty()) ecrire_bloc_octets(s, i.horaires);
  if (!i.contact.empty()) ecrire_bloc_octets(s, i.contact);
  if (!i.attributs.empty()) {
    const std::size_t n = std::min(i.attributs.size(), kMaxAttributsSpot);
    s.push_back(static_cast<std::uint8_t>(n));
    for (std::size_t k = 0; k < n; ++k) ecrire_bloc_octets(s, i.attributs[k]);
  }
}

Resultat<PointObjet> lire_point(Lecteur& l, std::uint8_t genre) {
  PointObjet p;
  KAVELO_LIRE(p.categorie, lire_octet(l));
  if (p.categorie >= 19) p.categorie = 0;
  KAVELO_LIRE(p.latitude, lire_zigzag(l));
  KAVELO_LIRE(p.longitude, lire_zigzag(l));
  KAVELO_LIRE(p.nom, lire_bloc_octets(l));
  KAVELO_LIRE(p.note, lire_bloc_octets(l));
  if (genre == 1) return p;
  KAVELO_LIRE(p.signale_le_min, lire_varint_u32(l));
  if (genre == 4) return p;
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  KAVELO_LIRE(a, lire_octet(l));
  KAVELO_LIRE(b, lire_octet(l));
  auto& i = p.infos;
  i.etat = a & 3;
  i.gravite = (a >> 2) & 3;
  i.fiabilite = (a >> 4) & 3;
  if (i.fiabilite == 3) i.fiabilite = 0;
  i.acces = b & 7;
  if (i.acces > 4) i.acces = 0;
  if (b & 16) KAVELO_LIRE(i.quantite, lire_bloc_octets(l));
  if (b & 32) KAVELO_LIRE(i.horaires, lire_bloc_octets(l));
  if (b & 64) KAVELO_LIRE(i.contact, lire_bloc_octets(l));
  if (b & 128) {
    std::uint64_t n = 0;
    KAVELO_LIRE(n, lire_varint(l));
    if (n > kMaxAttributsSpot) return echec(std::to_string(n) + " attributs de spot refusés");
    for (std::uint64_t k = 0; k < n; ++k) {
      std::string t;
      KAVELO_LIRE(t, lire_bloc_octets(l));
      i.attributs.push_back(std::move(t));
    }
  }
  return p;
}

}  // namespace

bool InfosSpot::vide() const {
  return etat == 0 && gravite == 0 && fiabilite == 0 && acces == 0 && quantite.empty() &&
         horaires.empty() && contact.empty() && attributs.empty();
}

void encoder_objet_radio(Octets& s, const ObjetRadio& objet) {
  ecrire_varint(s, objet.cle);
  ecrire_varint(s, objet.version);
  ecrire_u32(s, objet.auteur);
  std::visit(Surcharge{
                 [&](const RetireObjet&) { s.push_back(0); },
                 [&](const PointObjet& p) { ecrire_point(s, p); },
                 [&](const ZoneObjet& z) {
                   s.push_back(2);
                   s.push_back(z.categorie);
                   ecrire_bloc_octets(s, z.nom);
                   ecrire_points(s, z.sommets);
                 },
                 [&](const TrajetObjet& t) {
                   s.push_back(3);
                   ecrire_bloc_octets(s, t.nom);
                   ecrire_points(s, t.points);
                   s.insert(s.end(), t.profils.begin(), t.profils.end());
                 },
                 [&](const ContributionObjet& c) {
                   s.push_back(6);
                   ecrire_varint(s, c.cible);
                   std::uint8_t drapeaux = c.genre;
                   if (c.etat) drapeaux |= 8;
                   if (c.gravite) drapeaux |= 16;
                   s.push_back(drapeaux);
                   if (c.etat || c.gravite) {
                     s.push_back(static_cast<std::uint8_t>(c.etat.value_or(0) |
                                                           (c.gravite.value_or(0) << 2)));
                   }
                   ecrire_varint(s, c.le_min);
                   ecrire_bloc_octets(s, c.texte);
                 },
                 [&](const FoyerObjet& f) {
                   s.push_back(7);
                   ecrire_foyer(s, f);
                 },
             },
             objet.corps);
}

Resultat<ObjetRadio> decoder_objet_radio(Lecteur& l) {
  ObjetRadio o;
  KAVELO_LIRE(o.cle, lire_varint(l));
  KAVELO_LIRE(o.version, lire_varint(l));
  if (l.restant() < 5) return echec(kMessageTronque);
  KAVELO_LIRE(o.auteur, lire_u32(l));
  std::uint8_t genre = 0;
  KAVELO_LIRE(genre, lire_octet(l));
  switch (genre) {
    case 0:
      o.corps = RetireObjet{};
      return o;
    case 1:
    case 4:
    case 5: {
      PointObjet p;
      KAVELO_LIRE(p, lire_point(l, genre));
      o.corps = std::move(p);
      return o;
    }
    case 2: {
      ZoneObjet z;
      KAVELO_LIRE(z.categorie, lire_octet(l));
      if (z.categorie >= 8) z.categorie = 0;
      KAVELO_LIRE(z.nom, lire_bloc_octets(l));
      KAVELO_LIRE(z.sommets, lire_points(l, kMaxSommetsZone));
      o.corps = std::move(z);
      return o;
    }
    case 3: {
      TrajetObjet t;
      KAVELO_LIRE(t.nom, lire_bloc_octets(l));
      KAVELO_LIRE(t.points, lire_points(l, kMaxPointsTrajet));
      if (t.points.size() < 2) return echec("trajet sans arrivée");
      for (std::size_t i = 1; i < t.points.size(); ++i) {
        std::uint8_t profil = 0;
        KAVELO_LIRE(profil, lire_octet(l));
        if (profil > 3) return echec("profil de trajet inconnu : " + std::to_string(profil));
        t.profils.push_back(profil);
      }
      o.corps = std::move(t);
      return o;
    }
    case 6: {
      ContributionObjet c;
      KAVELO_LIRE(c.cible, lire_varint(l));
      std::uint8_t drapeaux = 0;
      KAVELO_LIRE(drapeaux, lire_octet(l));
      const std::uint8_t g = drapeaux & 7;
      c.genre = (g >= 1 && g <= 4) ? g : 0;
      if (drapeaux & 24) {
        std::uint8_t etats = 0;
        KAVELO_LIRE(etats, lire_octet(l));
        if (drapeaux & 8) c.etat = etats & 3;
        if (drapeaux & 16) c.gravite = (etats >> 2) & 3;
      }
      KAVELO_LIRE(c.le_min, lire_varint_u32(l));
      KAVELO_LIRE(c.texte, lire_bloc_octets(l));
      o.corps = std::move(c);
      return o;
    }
    case 7: {
      FoyerObjet f;
      KAVELO_LIRE(f, lire_foyer(l));
      o.corps = std::move(f);
      return o;
    }
    default:
      return echec("genre d'objet inconnu : " + std::to_string(genre));
  }
}

Octets encoder_contenu_radio(const ContenuRadio& c) {
  Octets s;
  s.push_back(genre_contenu(c));
  std::visit(Surcharge{
                 [&](const contenu::Position& v) { ecrire_position(s, v.position); },
                 [&](const contenu::Statut& v) {
                   s.push_back(v.code);
                   if (v.position) ecrire_position(s, *v.position);
                 },
                 [&](const contenu::Sos& v) {
                   s.push_back(v.code);
                   ecrire_position(s, v.position);
                 },
                 [&](const contenu::Texte& v) { ecrire_texte_brut(s, v.texte); },
                 [&](const contenu::Objet& v) { encoder_objet_radio(s, v.objet); },
                 [&](const contenu::Question& v) {
                   ecrire_varint(s, v.numero);
                   ecrire_texte_brut(s, v.texte);
                 },
                 [&](const contenu::Reponse& v) {
                   ecrire_varint(s, v.numero);
                   ecrire_u32(s, v.empreinte_index);
                   s.push_back(v.refus ? 1 : 0);
                   auto passages = v.passages;
                   std::sort(passages.begin(), passages.end());
                   ecrire_varint(s, passages.size());
                   std::uint32_t avant = 0;
                   for (const auto p : passages) {
                     ecrire_varint(s, p - avant);
                     avant = p;
                   }
                   ecrire_texte_brut(s, v.texte);
                 },
                 [&](const contenu::Indicatif& v) { ecrire_texte_brut(s, v.texte); },
                 [&](const contenu::TexteDirect& v) {
                   ecrire_varint(s, v.numero);
                   ecrire_texte_brut(s, v.texte);
                 },
                 [&](const contenu::AccusesLecture& v) {
                   ecrire_varint(s, v.numeros.size());
                   for (const auto n : v.numeros) ecrire_varint(s, n);
                 },
                 [&](const contenu::TexteGroupe& v) {
                   ecrire_varint(s, v.numero);
                   ecrire_texte_brut(s, v.texte);
                 },
                 [&](const contenu::AccusesReception& v) {
                   ecrire_varint(s, v.entrees.size());
                   for (const auto& e : v.entrees) {
                     ecrire_u32(s, e.noeud);
                     ecrire_varint(s, e.numeros.size());
                     for (const auto n : e.numeros) ecrire_varint(s, n);
                   }
                 },
             },
             c);
  return s;
}

namespace {

Resultat<std::uint8_t> lire_code_statut(Lecteur& l) {
  std::uint8_t code = 0;
  KAVELO_LIRE(code, lire_octet(l));
  if (code < 1 || code > 10) return echec("statut inconnu : " + std::to_string(code));
  return code;
}

}  // namespace

Resultat<ContenuRadio> decoder_contenu_radio(VueOctets octets) {
  Lecteur l{octets, 0};
  std::uint8_t genre = 0;
  KAVELO_LIRE(genre, lire_octet(l));
  switch (genre) {
    case 1: {
      contenu::Position v;
      KAVELO_LIRE(v.position, lire_position(l));
      return v;
    }
    case 2: {
      contenu::Statut v;
      KAVELO_LIRE(v.code, lire_code_statut(l));
      if (octets.size() >= 3) KAVELO_LIRE(v.position, lire_position(l));
      return v;
    }
    case 3: {
      contenu::Sos v;
      KAVELO_LIRE(v.code, lire_code_statut(l));
      KAVELO_LIRE(v.position, lire_position(l));
      return v;
    }
    case 4: {
      contenu::Texte v;
      KAVELO_LIRE(v.texte, lire_reste_texte(l));
      return v;
    }
    case 5: {
      contenu::Objet v;
      KAVELO_LIRE(v.objet, decoder_objet_radio(l));
      return v;
    }
    case 6: {
      contenu::Question v;
      KAVELO_LIRE(v.numero, lire_numero(l));
      KAVELO_LIRE(v.texte, lire_reste_texte(l));
      return v;
    }
    case 7: {
      contenu::Reponse v;
      KAVELO_LIRE(v.numero, lire_numero(l));
      if (l.restant() < 5) return echec(kMessageTronque);
      KAVELO_LIRE(v.empreinte_index, lire_u32(l));
      std::uint8_t refus = 0;
      KAVELO_LIRE(refus, lire_octet(l));
      v.refus = refus != 0;
      std::uint64_t n = 0;
      KAVELO_LIRE(n, lire_varint(l));
      if (n > kMaxPassages)
        return echec("réponse citant " + std::to_string(n) + " passages refusée");
      std::uint32_t somme = 0;
      for (std::uint64_t i = 0; i < n; ++i) {
        std::uint64_t d = 0;
        KAVELO_LIRE(d, lire_varint(l));
        // A passage number past 32 bits would wrap and come back out of order.
        if (d > std::numeric_limits<std::uint32_t>::max() - somme)
          return echec("nombre hors limites : " + std::to_string(d));
        somme += static_cast<std::uint32_t>(d);
        v.passages.push_back(somme);
      }
      KAVELO_LIRE(v.texte, lire_reste_texte(l));
      return v;
    }
    case 8: {
      contenu::Indicatif v;
      KAVELO_LIRE(v.texte, lire_reste_texte(l));
      return v;
    }
    case 9:
    case 11: {
      std::uint16_t numero = 0;
      std::string texte;
      KAVELO_LIRE(numero, lire_numero(l));
      KAVELO_LIRE(texte, lire_reste_texte(l));
      if (genre == 9) return contenu::TexteDirect{numero, std::move(texte)};
      return contenu::TexteGroupe{numero, std::move(texte)};
    }
    case 10: {
      std::uint64_t n = 0;
      KAVELO_LIRE(n, lire_varint(l));
      if (n > kMaxAccusesLecture) {
        return echec("accusé de lecture de " + std::to_string(n) + " messages refusé");
      }
      contenu::AccusesLecture v;
      KAVELO_LIRE(v.numeros, lire_numeros(l, n));
      return v;
    }
    case 12: {
      std::uint64_t e = 0;
      KAVELO_LIRE(e, lire_varint(l));
      if (e > kMaxEmetteursAccuses) {
        return echec("accusé de réception de " + std::to_string(e) + " émetteurs refusé");
      }
      contenu::AccusesReception v;
      std::uint64_t total = 0;
      for (std::uint64_t i = 0; i < e; ++i) {
        contenu::EntreeAccuse entree;
        KAVELO_LIRE(entree.noeud, lire_u32(l));
        std::uint64_t n = 0;
        KAVELO_LIRE(n, lire_varint(l));
        total += std::min<std::uint64_t>(n, kMaxNumerosAccuses + 1);
        if (total > kMaxNumerosAccuses) {
          return echec("accusé de réception de plus de " + std::to_string(kMaxNumerosAccuses) +
                       " messages refusé");
        }
        KAVELO_LIRE(entree.numeros, lire_numeros(l, n));
        v.entrees.push_back(std::move(entree));
      }
      return v;
    }
    default:
      return echec("type de message inconnu : " + std::to_string(genre));
  }
}

std::uint64_t empreinte_message_radio(std::uint32_t noeud, const ContenuRadio& contenu) {
  Octets tete;
  ecrire_u32(tete, noeud);
  const Octets corps = encoder_contenu_radio(contenu);
  return fnv1a(VueOctets(corps), fnv1a(VueOctets(tete)));
}

std::int32_t coordonnee_radio(double degres) {
  if (std::isnan(degres)) return 0;
  const double v = std::round(degres * 10'000'000.0);  // std::round: halves away from zero
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

std::string_view libelle_statut(std::uint8_t code) {
  static constexpr std::string_view kLibelles[] = {"Tout va bien",
                                                   "En route",
                                                   "Arrivé au point prévu",
                                                   "Besoin d'eau",
                                                   "Besoin de nourriture",
                                                   "Besoin de soins",
                                                   "Blessé",
                                                   "Danger, ne pas approcher",
                                                   "Retour à la base",
                                                   "Restez sur place"};
  if (code < 1 || code > 10) return {};
  return kLibelles[code - 1];
}

std::string_view libelle_statut_affiche(std::string_view libelle, bool anglais) {
  if (!anglais) return libelle;
  for (std::uint8_t code = 1; code <= 10; ++code) {
    if (libelle_statut(code) == libelle) return libelle_statut_anglais(code);
  }
  return libelle;
}

std::string_view libelle_statut_anglais(std::uint8_t code) {
  static constexpr std::string_view kLibelles[] = {"All is well",       "On my way",         "Arrived at the planned point",
                                                   "Need water",        "Need food",         "Need care",
                                                   "Injured",           "Danger, keep away", "Returning to base",
                                                   "Stay where you are"};
  if (code < 1 || code > 10) return {};
  return kLibelles[code - 1];
}

}  // namespace kavelo::radio
