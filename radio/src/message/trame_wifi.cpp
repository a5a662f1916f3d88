#include "message/trame_wifi.hpp"

#include <limits>
#include <string>

namespace kavelo::radio {

namespace {

template <class... F>
struct Surcharge : F... {
  using F::operator()...;
};

using namespace trame_wifi;

void ecrire_u64(Octets& o, std::uint64_t v) {
  ecrire_varint(o, v);
}

}  // namespace

Octets encoder_trame_wifi(const TrameWifiGroupe& trame) {
  Octets o{genre_trame_wifi(trame)};
  std::visit(Surcharge{
                 [&](const Presence& p) {
                   ecrire_bloc_octets(o, std::string_view(p.indicatif));
                   ecrire_u64(o, p.empreinte_objets);
                   ecrire_u64(o, p.empreinte_messages);
                 },
                 [&](const Defi& d) { ecrire_bloc_octets(o, VueOctets(d.octets)); },
                 [&](const ReponseDefi& d) { ecrire_bloc_octets(o, VueOctets(d.octets)); },
                 [&](const EnvoiWifi& e) {
                   ecrire_varint(o, e.accuse);
                   ecrire_u32(o, e.destinataire);
                   ecrire_bloc_octets(o, VueOctets(e.contenu));
                 },
                 [&](const AccuseWifi& a) { ecrire_varint(o, a.accuse); },
                 [&](const SommaireObjets& s) {
                   ecrire_u64(o, s.debut);
                   ecrire_u64(o, s.fin);
                   ecrire_varint(o, s.entrees.size());
                   for (const auto& e : s.entrees) {
                     ecrire_u64(o, e.cle);
                     ecrire_u64(o, e.version);
                     ecrire_u32(o, e.auteur);
                   }
                 },
                 [&](const Objets& l) {
                   ecrire_varint(o, l.objets.size());
                   for (const auto& objet : l.objets) encoder_objet_radio(o, objet);
                 },
                 [&](const SommaireMessages& s) {
                   ecrire_u64(o, s.debut);
                   ecrire_u64(o, s.fin);
                   ecrire_varint(o, s.empreintes.size());
                   for (const auto e : s.empreintes) ecrire_u64(o, e);
                 },
                 [&](const MessagesGroupe& l) {
                   ecrire_varint(o, l.messages.size());
                   for (const auto& m : l.messages) {
                     ecrire_u32(o, m.de);
                     ecrire_u64(o, m.le_ms);
                     ecrire_bloc_octets(o, VueOctets(encoder_contenu_radio(m.contenu)));
                   }
                 },
                 [&](const PositionsNoeuds& l) {
                   ecrire_varint(o, l.positions.size());
                   for (const auto& p : l.positions) {
                     ecrire_u32(o, p.noeud);
                     ecrire_bloc_octets(o, std::string_view(p.indicatif));
                     ecrire_zigzag(o, p.latitude);
                     ecrire_zigzag(o, p.longitude);
                     ecrire_u64(o, p.position_le_ms);
                   }
                 },
                 [&](const Morceau& m) {
                   ecrire_varint(o, m.message);
                   ecrire_varint(o, m.index);
                   ecrire_varint(o, m.total);
                   ecrire_bloc_octets(o, VueOctets(m.octets));
                 },
             },
             trame);
  return o;
}

namespace {

// The count of a list, refused above the limit before any item is read.
Resultat<std::size_t> lire_nombre(Lecteur& l) {
  std::uint64_t n = 0;
  KAVELO_LIRE(n, lire_varint(l));
  if (n > kMaxElementsTrameWifi) {
    return echec("trame Wi-Fi de " + std::to_string(n) + " éléments refusée");
  }
  return static_cast<std::size_t>(n);
}

Resultat<std::uint16_t> lire_varint_u16(Lecteur& l) {
  std::uint64_t v = 0;
  KAVELO_LIRE(v, lire_varint(l));
  if (v > std::numeric_limits<std::uint16_t>::max()) return echec(erreur_hors_limites(v));
  return static_cast<std::uint16_t>(v);
}

// Unlike the payloads, which keep the low 32 bits, a coordinate here must fit.
Resultat<std::int32_t> lire_zigzag_i32(Lecteur& l) {
  std::uint64_t u = 0;
  KAVELO_LIRE(u, lire_varint(l));
  const auto v = static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    return echec(Erreur("nombre hors limites : " + std::to_string(v)));
  }
  return static_cast<std::int32_t>(v);
}

Resultat<TrameWifiGroupe> lire_corps(std::uint8_t genre, Lecteur& l) {
  switch (genre) {
    case 1: {
      Presence p;
      KAVELO_LIRE(p.indicatif, lire_bloc_octets(l));
      KAVELO_LIRE(p.empreinte_objets, lire_varint(l));
      KAVELO_LIRE(p.empreinte_messages, lire_varint(l));
      return p;
    }
    case 2: {
      Defi d;
      KAVELO_LIRE(d.octets, lire_octets(l));
      return d;
    }
    case 3: {
      ReponseDefi d;
      KAVELO_LIRE(d.octets, lire_octets(l));
      return d;
    }
    case 4: {
      EnvoiWifi e;
      KAVELO_LIRE(e.accuse, lire_varint_u32(l));
      KAVELO_LIRE(e.destinataire, lire_u32(l));
      KAVELO_LIRE(e.contenu, lire_octets(l));
      return e;
    }
    case 5: {
      AccuseWifi a;
      KAVELO_LIRE(a.accuse, lire_varint_u32(l));
      return a;
    }
    case 6: {
      SommaireObjets s;
      KAVELO_LIRE(s.debut, lire_varint(l));
      KAVELO_LIRE(s.fin, lire_varint(l));
      std::size_t n = 0;
      KAVELO_LIRE(n, lire_nombre(l));
      s.entrees.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        EntreeSommaireObjet e;
        KAVELO_LIRE(e.cle, lire_varint(l));
        KAVELO_LIRE(e.version, lire_varint(l));
        KAVELO_LIRE(e.auteur, lire_u32(l));
        s.entrees.push_back(e);
      }
      return s;
    }
    case 7: {
      Objets liste;
      std::size_t n = 0;
      KAVELO_LIRE(n, lire_nombre(l));
      for (std::size_t i = 0; i < n; ++i) {
        ObjetRadio objet;
        KAVELO_LIRE(objet, decoder_objet_radio(l));
        liste.objets.push_back(std::move(objet));
      }
      return liste;
    }
    case 8: {
      SommaireMessages s;
      KAVELO_LIRE(s.debut, lire_varint(l));
      KAVELO_LIRE(s.fin, lire_varint(l));
      std::size_t n = 0;
      KAVELO_LIRE(n, lire_nombre(l));
      s.empreintes.reserve(n);
      for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t e = 0;
        KAVELO_LIRE(e, lire_varint(l));
        s.empreintes.push_back(e);
      }
      return s;
    }
    case 9: {
      MessagesGroupe liste;
      std::size_t n = 0;
      KAVELO_LIRE(n, lire_nombre(l));
      for (std::size_t i = 0; i < n; ++i) {
        MessageGroupe m;
        KAVELO_LIRE(m.de, lire_u32(l));
        KAVELO_LIRE(m.le_ms, lire_varint(l));
        Octets octets;
        KAVELO_LIRE(octets, lire_octets(l));
        KAVELO_LIRE(m.contenu, decoder_contenu_radio(octets));
        liste.messages.push_back(std::move(m));
      }
      return liste;
    }
    case 10: {
      PositionsNoeuds liste;
      std::size_t n = 0;
      KAVELO_LIRE(n, lire_nombre(l));
      for (std::size_t i = 0; i < n; ++i) {
        PositionNoeud p;
        KAVELO_LIRE(p.noeud, lire_u32(l));
        KAVELO_LIRE(p.indicatif, lire_bloc_octets(l));
        KAVELO_LIRE(p.latitude, lire_zigzag_i32(l));
        KAVELO_LIRE(p.longitude, lire_zigzag_i32(l));
        KAVELO_LIRE(p.position_le_ms, lire_varint(l));
        liste.positions.push_back(std::move(p));
      }
      return liste;
    }
    default: {
      Morceau m;
      KAVELO_LIRE(m.message, lire_varint_u16(l));
      KAVELO_LIRE(m.index, lire_varint_u16(l));
      KAVELO_LIRE(m.total, lire_varint_u16(l));
      KAVELO_LIRE(m.octets, lire_octets(l));
      return m;
    }
  }
}

}  // namespace

Resultat<TrameWifiGroupe> decoder_trame_wifi(VueOctets octets) {
  if (octets.empty()) return echec(kMessageTronque);
  const std::uint8_t genre = octets[0];
  if (genre < 1 || genre > 11) {
    return echec("trame Wi-Fi inconnue : " + std::to_string(genre));
  }
  Lecteur l{octets, 1};
  return lire_corps(genre, l);
}

}  // namespace kavelo::radio
