#include "maillage/protobuf.hpp"

#include "texte_unicode.hpp"

namespace kavelo::radio {

namespace {

constexpr const char* kTronque = "champ protobuf tronqué";

void cle(Octets& s, std::uint32_t numero, std::uint32_t type) {
  ecrire_varint(s, (static_cast<std::uint64_t>(numero) << 3) | type);
}

void varint_champ(Octets& s, std::uint32_t numero, std::uint64_t v) {
  cle(s, numero, 0);
  ecrire_varint(s, v);
}

void fixe32_champ(Octets& s, std::uint32_t numero, std::uint32_t v) {
  cle(s, numero, 5);
  ecrire_u32(s, v);
}

Resultat<std::uint64_t> varint_protobuf(CurseurProtobuf& c) {
  Lecteur l{c.octets, c.position};
  auto v = lire_varint(l);
  c.position = l.position;
  return v;
}

}  // namespace

Erreur erreur_numero_champ() {
  return Erreur("numéro de champ invalide");
}

Resultat<std::optional<ChampProtobuf>> lire_champ_protobuf(CurseurProtobuf& c) {
  if (c.position >= c.octets.size()) return std::optional<ChampProtobuf>();
  std::uint64_t cle_champ = 0;
  KAVELO_LIRE(cle_champ, varint_protobuf(c));
  if (cle_champ > 0x7FFFFFFFFULL) return echec(erreur_numero_champ());
  ChampProtobuf champ;
  champ.numero = static_cast<std::uint32_t>(cle_champ >> 3);
  const auto type = static_cast<std::uint32_t>(cle_champ & 7);
  const std::size_t reste = c.octets.size() - c.position;
  switch (type) {
    case 0: {
      std::uint64_t v = 0;
      KAVELO_LIRE(v, varint_protobuf(c));
      champ.valeur = v;
      break;
    }
    case 1: {
      if (reste < 8) return echec(kTronque);
      std::uint64_t v = 0;
      for (int i = 7; i >= 0; --i) v = (v << 8) | c.octets[c.position + i];
      c.position += 8;
      champ.valeur = ChampProtobuf::Fixe64{v};
      break;
    }
    case 2: {
      std::uint64_t longueur = 0;
      KAVELO_LIRE(longueur, varint_protobuf(c));
      if (longueur > c.octets.size() - c.position) return echec(kTronque);
      champ.valeur = c.octets.subspan(c.position, longueur);
      c.position += longueur;
      break;
    }
    case 5: {
      if (reste < 4) return echec(kTronque);
      Lecteur l{c.octets, c.position};
      std::uint32_t v = 0;
      KAVELO_LIRE(v, lire_u32(l));
      c.position = l.position;
      champ.valeur = ChampProtobuf::Fixe32{v};
      break;
    }
    default:
      return echec("type de champ protobuf non géré : " + std::to_string(type));
  }
  return std::optional<ChampProtobuf>(champ);
}

std::string texte_remplace(VueOctets octets) {
  return utf8_avec_remplacement(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
}

Resultat<ReglagesCanal> lire_reglages_canal(VueOctets octets) {
  ReglagesCanal r;
  CurseurProtobuf c{octets, 0};
  for (;;) {
    std::optional<ChampProtobuf> champ;
    KAVELO_LIRE(champ, lire_champ_protobuf(c));
    if (!champ) return r;
    const auto* o = champ->octets();
    if (!o) continue;
    if (champ->numero == 2) r.cle.assign(o->begin(), o->end());
    if (champ->numero == 3) r.nom = texte_remplace(*o);
  }
}

void ecrire_champ_protobuf(Octets& s, std::uint32_t numero, VueOctets octets) {
  cle(s, numero, 2);
  ecrire_varint(s, octets.size());
  s.insert(s.end(), octets.begin(), octets.end());
}

Octets encoder_paquet_maillage(const PaquetMaillage& p) {
  Octets data;
  if (p.port) varint_champ(data, 1, p.port);
  if (!p.charge.empty()) ecrire_champ_protobuf(data, 2, VueOctets(p.charge));
  if (p.veut_reponse) varint_champ(data, 3, 1);
  if (p.reponse_a) fixe32_champ(data, 6, p.reponse_a);
  Octets paquet;
  if (p.de) fixe32_champ(paquet, 1, p.de);
  if (p.vers) fixe32_champ(paquet, 2, p.vers);
  if (p.canal) varint_champ(paquet, 3, p.canal);
  ecrire_champ_protobuf(paquet, 4, VueOctets(data));
  if (p.id) fixe32_champ(paquet, 6, p.id);
  if (p.sauts) varint_champ(paquet, 9, p.sauts);
  if (p.veut_accuse) varint_champ(paquet, 10, 1);
  if (p.priorite) varint_champ(paquet, 11, p.priorite);
  Octets vers_radio;
  ecrire_champ_protobuf(vers_radio, 1, VueOctets(paquet));
  return vers_radio;
}

Octets ecrire_battement() {
  return {0x3A, 0x00};
}

Octets ecrire_demande_config(std::uint32_t identifiant) {
  Octets s;
  varint_champ(s, 3, identifiant);
  return s;
}

Octets ecrire_demande_cle_session() {
  return {0x28, 0x08};
}

Octets ecrire_lora_defaut(std::uint32_t prereglage, bool region_us) {
  Octets s;
  varint_champ(s, 1, 1);
  if (prereglage) varint_champ(s, 2, prereglage);
  varint_champ(s, 7, region_us ? 1 : 3);
  varint_champ(s, 8, 3);
  varint_champ(s, 9, 1);
  return s;
}

Octets ecrire_admin_lora(const std::optional<Octets>& lora_module, std::uint32_t prereglage,
                         bool region_us, VueOctets cle_session) {
  Octets lora = lora_module ? *lora_module : ecrire_lora_defaut(prereglage, region_us);
  varint_champ(lora, 1, 1);
  varint_champ(lora, 2, prereglage);
  varint_champ(lora, 7, region_us ? 1 : 3);
  Octets config;
  ecrire_champ_protobuf(config, 6, VueOctets(lora));
  Octets admin;
  ecrire_champ_protobuf(admin, 34, VueOctets(config));
  if (!cle_session.empty()) ecrire_champ_protobuf(admin, 101, cle_session);
  return admin;
}

Octets ecrire_admin_canal(const ReglagesCanal& reglages, VueOctets cle_session) {
  Octets settings;
  if (!reglages.cle.empty()) ecrire_champ_protobuf(settings, 2, VueOctets(reglages.cle));
  if (!reglages.nom.empty()) {
    ecrire_champ_protobuf(
        settings, 3,
        VueOctets(reinterpret_cast<const std::uint8_t*>(reglages.nom.data()), reglages.nom.size()));
  }
  Octets canal;
  ecrire_champ_protobuf(canal, 2, VueOctets(settings));
  varint_champ(canal, 3, 1);
  Octets admin;
  ecrire_champ_protobuf(admin, 33, VueOctets(canal));
  if (!cle_session.empty()) ecrire_champ_protobuf(admin, 101, cle_session);
  return admin;
}

}  // namespace kavelo::radio
