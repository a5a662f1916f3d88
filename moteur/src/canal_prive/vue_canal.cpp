#include "canal_prive/vue_canal.hpp"

#include "chiffrement/sha256.hpp"
#include "ecrivain_json.hpp"
#include "images/qr_svg.hpp"

namespace kavelo::moteur::canal_prive {

namespace r = kavelo::radio;

namespace {

void ecrire_optionnel(EcrivainJson& e, std::string_view cle, const std::optional<bool>& valeur) {
  e.cle(cle);
  if (valeur) {
    e.booleen(*valeur);
  } else {
    e.nul();
  }
}

bool meme_cle(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

std::string empreinte_cle(std::span<const std::uint8_t> cle) {
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  const Empreinte256 d = sha256(cle);
  std::string s;
  for (int i = 0; i < 4; ++i) {
    if (i == 2) s += '-';
    s += kChiffres[d[i] >> 4];
    s += kChiffres[d[i] & 15];
  }
  return s;
}

Resultat<VueCanalPrive> qr_lien_canal(EtatCanalPrive& etat, poste_radio::EtatRadio& radio) {
  const std::optional<CanalPrive> canal = lire_canal_prive(etat);
  VueCanalPrive vue;
  std::optional<r::ReglagesCanal> canal_module;
  std::optional<r::EtatLoraModule> lora;
  std::optional<bool> licencie;
  {
    std::lock_guard verrou(radio.poste->verrou);
    const poste_radio::Poste& p = radio.poste->poste;
    vue.connecte = p.connecte;
    if (p.connecte && p.canal_module) {
      canal_module = p.canal_module;
      lora = p.lora_module;
      licencie = p.mode_licencie;
    }
  }
  if (canal_module) {
    ModuleVue m;
    m.nom = canal_module->nom;
    m.public_ = canal_module->cle.size() < 2;
    m.mode_licencie = licencie;
    m.canal_conforme = licencie != std::optional<bool>(true) && canal && canal_module->nom == canal->nom &&
                       meme_cle(canal_module->cle, canal->cle.octets());
    if (canal && lora) {
      const std::uint32_t region = canal->region_us ? 1 : 3;
      m.region_conforme = lora->region == region;
      m.preset_conforme = lora->prereglage_actif && lora->prereglage == canal->prereglage && lora->region == region;
    }
    effacer_memoire(canal_module->cle.data(), canal_module->cle.size());
    vue.module = std::move(m);
  }
  if (canal) {
    GroupeVue g;
    g.nom = canal->nom;
    g.prereglage = std::string(texte_prereglage(canal->prereglage));
    g.empreinte = empreinte_cle(canal->cle.octets());
    g.lien = canal->lien();
    auto svg = ecrire_qr_svg(g.lien);
    if (!svg) return echec(std::move(svg.error()));
    g.qr_svg = std::move(*svg);
    g.region = canal->region_us ? "US" : "EU_868";
    vue.groupe = std::move(g);
  }
  return vue;
}

std::string ecrire_vue_canal_json(const VueCanalPrive& vue) {
  EcrivainJson e;
  e.debut_objet();
  e.cle("groupe");
  if (vue.groupe) {
    const GroupeVue& g = *vue.groupe;
    e.debut_objet();
    e.cle("nom");
    e.texte(g.nom);
    e.cle("prereglage");
    e.texte(g.prereglage);
    e.cle("empreinte");
    e.texte(g.empreinte);
    e.cle("lien");
    e.texte(g.lien);
    e.cle("qr_svg");
    e.texte(g.qr_svg);
    e.cle("region");
    e.texte(g.region);
    e.fin_objet();
  } else {
    e.nul();
  }
  e.cle("connecte");
  e.booleen(vue.connecte);
  e.cle("module");
  if (vue.module) {
    const ModuleVue& m = *vue.module;
    e.debut_objet();
    e.cle("nom");
    e.texte(m.nom);
    e.cle("public");
    e.booleen(m.public_);
    e.cle("canal_conforme");
    e.booleen(m.canal_conforme);
    ecrire_optionnel(e, "preset_conforme", m.preset_conforme);
    ecrire_optionnel(e, "region_conforme", m.region_conforme);
    ecrire_optionnel(e, "mode_licencie", m.mode_licencie);
    e.fin_objet();
  } else {
    e.nul();
  }
  e.fin_objet();
  return e.sortie();
}

}  // namespace kavelo::moteur::canal_prive
