#include "maillage/module.hpp"

#include <bit>
#include <cstring>

#include "texte_unicode.hpp"

namespace kavelo::radio {

namespace {

// Calls `f` on every field until the end of the message or the first error.
template <class F>
Resultat<bool> parcourir(VueOctets octets, F&& f) {
  CurseurProtobuf c{octets, 0};
  for (;;) {
    std::optional<ChampProtobuf> champ;
    KAVELO_LIRE(champ, lire_champ_protobuf(c));
    if (!champ) return true;
    KAVELO_ESSAYER(f(*champ));
  }
}

using Ok = Resultat<bool>;

float en_reel(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}

struct MesuresBrutes {
  std::optional<std::uint64_t> niveau;
  std::optional<std::uint32_t> tension;
};

std::optional<MesuresModule> mesures(const MesuresBrutes& b) {
  const bool tension_valide = b.tension && *b.tension >= 1 && *b.tension <= 0x7F7FFFFF;
  if (!b.niveau && !tension_valide) return std::nullopt;
  MesuresModule m;
  if (tension_valide) m.tension = en_reel(*b.tension);
  if (b.niveau) {
    if (*b.niveau > 100)
      m.secteur = true;
    else if (*b.niveau != 0 || tension_valide)
      m.batterie = static_cast<std::uint8_t>(*b.niveau);
  }
  return m;
}

Resultat<std::optional<MesuresModule>> lire_metriques(VueOctets octets) {
  MesuresBrutes b;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    if (c.numero == 1 && c.varint()) b.niveau = *c.varint();
    if (c.numero == 2 && c.fixe32()) b.tension = *c.fixe32();
    return true;
  }));
  return mesures(b);
}

Resultat<RecuModule> lire_paquet(VueOctets octets) {
  PaquetMaillage p;
  std::optional<VueOctets> decode;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    const auto* v = c.varint();
    const auto* f = c.fixe32();
    switch (c.numero) {
      case 1:
        if (f) p.de = *f;
        break;
      case 2:
        if (f) p.vers = *f;
        break;
      case 3:
        if (v) p.canal = static_cast<std::uint32_t>(*v);
        break;
      case 4:
        if (c.octets()) decode = *c.octets();
        break;
      case 6:
        if (f) p.id = *f;
        break;
      case 8:
        if (f) p.snr = en_reel(*f);
        break;
      case 9:
        if (v) p.sauts = static_cast<std::uint32_t>(*v);
        break;
      case 10:
        if (v) p.veut_accuse = *v != 0;
        break;
      case 11:
        if (v) p.priorite = static_cast<std::uint32_t>(*v);
        break;
      case 12:
        if (v) p.rssi = static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
        break;
      default:
        break;
    }
    return true;
  }));
  if (!decode) return recu::Ignore{};
  KAVELO_ESSAYER(parcourir(*decode, [&](const ChampProtobuf& c) -> Ok {
    const auto* v = c.varint();
    switch (c.numero) {
      case 1:
        if (v) p.port = static_cast<std::uint32_t>(*v);
        break;
      case 2:
        if (c.octets()) p.charge.assign(c.octets()->begin(), c.octets()->end());
        break;
      case 3:
        if (v) p.veut_reponse = *v != 0;
        break;
      case 6:
        if (c.fixe32()) p.reponse_a = *c.fixe32();
        break;
      default:
        break;
    }
    return true;
  }));
  if (p.port == kPortRoutage && p.reponse_a != 0) {
    recu::Accuse a{p.reponse_a, 0};
    KAVELO_ESSAYER(parcourir(VueOctets(p.charge), [&](const ChampProtobuf& c) -> Ok {
      if (c.numero == 3 && c.varint()) a.erreur = static_cast<std::uint32_t>(*c.varint());
      return true;
    }));
    return a;
  }
  return recu::Paquet{std::move(p)};
}

Resultat<RecuModule> lire_mon_noeud(VueOctets octets) {
  CurseurProtobuf c{octets, 0};
  for (;;) {
    std::optional<ChampProtobuf> champ;
    KAVELO_LIRE(champ, lire_champ_protobuf(c));
    if (!champ) return echec("numéro de nœud absent");
    if (champ->numero == 1 && champ->varint()) {
      return recu::MonNoeud{static_cast<std::uint32_t>(*champ->varint())};
    }
  }
}

Resultat<RecuModule> lire_noeud(VueOctets octets) {
  recu::InfoNoeud info;
  bool numero = false;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    if (c.numero == 1 && c.varint()) {
      info.noeud = static_cast<std::uint32_t>(*c.varint());
      numero = true;
    } else if (c.numero == 2 && c.octets()) {
      KAVELO_LIRE(info.nom, lire_info_noeud(*c.octets()));
      bool licencie = false;
      KAVELO_ESSAYER(parcourir(*c.octets(), [&](const ChampProtobuf& u) -> Ok {
        if (u.numero == 6 && u.varint()) licencie = *u.varint() != 0;
        return true;
      }));
      info.licencie = licencie;
    } else if (c.numero == 3 && c.octets()) {
      PositionMaillage p;
      KAVELO_LIRE(p, lire_position_maillage(*c.octets()));
      info.position = p.valide ? std::optional(p) : std::nullopt;
    } else if (c.numero == 5 && c.fixe32()) {
      info.vu_le = *c.fixe32();
    } else if (c.numero == 6 && c.octets()) {
      KAVELO_LIRE(info.mesures, lire_metriques(*c.octets()));
    }
    return true;
  }));
  if (!numero) return echec("numéro de nœud absent");
  return info;
}

Resultat<RecuModule> lire_config(VueOctets octets) {
  std::optional<Octets> lora;
  CurseurProtobuf c{octets, 0};
  for (;;) {
    std::optional<ChampProtobuf> champ;
    KAVELO_LIRE(champ, lire_champ_protobuf(c));
    if (!champ) return recu::Ignore{};
    if (champ->numero == 6 && champ->octets()) {
      return recu::ConfigLora{Octets(champ->octets()->begin(), champ->octets()->end())};
    }
  }
}

Resultat<RecuModule> lire_canal(VueOctets octets) {
  recu::Canal canal;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    if (c.numero == 1 && c.varint()) canal.index = static_cast<std::int32_t>(*c.varint());
    if (c.numero == 2 && c.octets()) KAVELO_LIRE(canal.reglages, lire_reglages_canal(*c.octets()));
    if (c.numero == 3 && c.varint()) canal.principal = *c.varint() == 1;
    return true;
  }));
  return canal;
}

}  // namespace

Resultat<RecuModule> lire_depuis_radio(VueOctets octets) {
  CurseurProtobuf c{octets, 0};
  for (;;) {
    std::optional<ChampProtobuf> champ;
    KAVELO_LIRE(champ, lire_champ_protobuf(c));
    if (!champ) return recu::Ignore{};
    const auto* o = champ->octets();
    const auto* v = champ->varint();
    switch (champ->numero) {
      case 2:
        if (o) return lire_paquet(*o);
        break;
      case 3:
        if (o) return lire_mon_noeud(*o);
        break;
      case 4:
        if (o) return lire_noeud(*o);
        break;
      case 5:
        if (o) return lire_config(*o);
        break;
      case 7:
        if (v) return recu::ConfigFinie{static_cast<std::uint32_t>(*v)};
        break;
      case 8:
        if (v) return recu::Redemarre{};
        break;
      case 10:
        if (o) return lire_canal(*o);
        break;
      default:
        break;
    }
  }
}

bool message_module_lisible(VueOctets octets) {
  if (!parcourir(octets, [](const ChampProtobuf&) -> Ok { return true; })) return false;
  return lire_depuis_radio(octets).has_value();
}

Resultat<PositionMaillage> lire_position_maillage(VueOctets octets) {
  PositionMaillage p;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    const auto* f = c.fixe32();
    if (c.numero == 1 && f) p.latitude = static_cast<std::int32_t>(*f);
    if (c.numero == 2 && f) p.longitude = static_cast<std::int32_t>(*f);
    if (c.numero == 3 && c.varint())
      p.altitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(*c.varint()));
    if (c.numero == 4 && f) p.heure = *f;
    return true;
  }));
  p.valide = p.latitude >= -900'000'000 && p.latitude <= 900'000'000 &&
             p.longitude >= -1'800'000'000 && p.longitude <= 1'800'000'000 &&
             !(p.latitude == 0 && p.longitude == 0);
  return p;
}

Resultat<std::optional<std::string>> lire_info_noeud(VueOctets octets) {
  std::string long_nom;
  std::string court;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    if (c.numero == 2 && c.octets())
      long_nom = std::string(rogner_blancs(texte_remplace(*c.octets())));
    if (c.numero == 3 && c.octets())
      court = std::string(rogner_blancs(texte_remplace(*c.octets())));
    return true;
  }));
  if (!long_nom.empty()) return std::optional(long_nom);
  if (!court.empty()) return std::optional(court);
  return std::optional<std::string>();
}

Resultat<Telemetrie> lire_champ_mesures(VueOctets octets) {
  Telemetrie t;
  KAVELO_ESSAYER(parcourir(octets, [&](const ChampProtobuf& c) -> Ok {
    if (c.numero == 1 && c.fixe32()) t.heure = *c.fixe32();
    if (c.numero == 2 && c.octets()) KAVELO_LIRE(t.mesures, lire_metriques(*c.octets()));
    return true;
  }));
  return t;
}

Resultat<std::optional<Octets>> lire_champ_101(VueOctets octets) {
  CurseurProtobuf c{octets, 0};
  for (;;) {
    std::optional<ChampProtobuf> champ;
    KAVELO_LIRE(champ, lire_champ_protobuf(c));
    if (!champ) return std::optional<Octets>();
    if (champ->numero == 101 && champ->octets()) {
      return std::optional(Octets(champ->octets()->begin(), champ->octets()->end()));
    }
  }
}

}  // namespace kavelo::radio
