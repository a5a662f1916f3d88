#include "medicaments/bdpm.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "calendrier/dates.hpp"
#include "casse_unicode.hpp"
#include "decodage_texte.hpp"
#include "fichier_atomique.hpp"
#include "lignes.hpp"
#include "texte_normalise.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

Erreur erreur_systeme() {
  return Erreur::systeme(std::error_code(errno, std::generic_category()));
}

Resultat<std::string> octets_du_fichier(const fs::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return echec(erreur_systeme());
  struct Fermeture {
    int fd;
    ~Fermeture() { ::close(fd); }
  } fermeture{fd};
  struct stat etat {};
  if (::fstat(fd, &etat) != 0) return echec(erreur_systeme());
  if (etat.st_size > static_cast<off_t>(kTailleMaxBdpm))
    return echec(Erreur("fichier trop volumineux (64 Mio au plus)"));
  std::string octets;
  octets.resize(static_cast<std::size_t>(etat.st_size));
  std::size_t lu = 0;
  while (true) {
    if (lu == octets.size()) {
      // The file may have grown since it was measured.
      if (octets.size() >= kTailleMaxBdpm + 1) break;
      octets.resize(std::min(kTailleMaxBdpm + 1, octets.size() + 65536));
    }
    const ssize_t n = ::read(fd, octets.data() + lu, octets.size() - lu);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(erreur_systeme());
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  if (lu > kTailleMaxBdpm) return echec(Erreur("fichier trop volumineux (64 Mio au plus)"));
  octets.resize(lu);
  return octets;
}

// Each line of the text without its line feed; a last line without one still
// counts, an empty text has none.
template <class F>
void pour_chaque_ligne(std::string_view texte, F&& f) {
  for (const std::string_view ligne : couper_lignes(texte, {.sans_retour_chariot = false})) f(ligne);
}

std::optional<std::string> date_de_modification(const fs::path& chemin) {
  struct stat etat {};
  if (::stat(chemin.c_str(), &etat) != 0) return std::nullopt;
  const std::int64_t secondes = etat.st_mtim.tv_sec;
  const std::int64_t jour = secondes < 0 ? 0 : secondes / 86400;
  const std::string iso = date_depuis_jours(jour);  // YYYY-MM-DD
  return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + std::to_string(std::stoi(iso.substr(0, 4)));
}

}  // namespace

Resultat<std::string> lire_texte_bdpm(const fs::path& chemin) {
  auto octets = octets_du_fichier(chemin);
  if (!octets) return std::move(octets).contexte("lecture de " + texte_chemin(chemin));
  return decoder_texte(*octets);
}

std::vector<std::string_view> champs_ligne_bdpm(std::string_view ligne) {
  while (ligne.ends_with('\r')) ligne.remove_suffix(1);
  std::vector<std::string_view> champs;
  std::size_t debut = 0;
  while (true) {
    const std::size_t tab = ligne.find('\t', debut);
    if (tab == std::string_view::npos) {
      champs.push_back(ligne.substr(debut));
      return champs;
    }
    champs.push_back(ligne.substr(debut, tab - debut));
    debut = tab + 1;
  }
}

std::string_view libelle_type_generique(std::string_view code) {
  if (code == "0") return "princeps";
  if (code == "1") return "générique";
  if (code == "2") return "générique par complémentarité posologique";
  if (code == "4") return "générique substituable";
  return "groupe générique";
}

Resultat<CatalogueBdpm> importer_bdpm(const fs::path& dossier) {
  using Liste = std::unordered_map<std::string, std::vector<std::string>>;
  Liste substances;
  {
    std::string texte;
    KAVELO_LIRE(texte, lire_texte_bdpm(dossier / "CIS_COMPO_bdpm.txt"));
    // Each code's substances met so far, so that a file repeating one code
    // on many lines costs no more than it has lines.
    std::unordered_set<std::string> vues;
    pour_chaque_ligne(texte, [&](std::string_view ligne) {
      const auto c = champs_ligne_bdpm(ligne);
      if (c.size() < 7 || c[6] != "SA") return;
      if (normaliser_texte(c[3]).find("homeopath") != std::string::npos) return;
      std::string s = minuscules_unicode(c[3]);
      if (!c[4].empty()) (s += ' ') += c[4];
      if (!c[5].empty()) (s += " pour ") += c[5];
      // A tab never stands inside a field: code and substance joined by one name a pair.
      if (!vues.insert(std::string(c[0]) + '\t' + s).second) return;
      substances[std::string(c[0])].push_back(std::move(s));
    });
  }
  CatalogueBdpm catalogue;
  Liste conditions;
  if (auto texte = lire_texte_bdpm(dossier / "CIS_CPD_bdpm.txt")) {
    catalogue.conditions_lues = true;
    pour_chaque_ligne(*texte, [&](std::string_view ligne) {
      const auto c = champs_ligne_bdpm(ligne);
      if (c.size() < 2 || c[1].empty()) return;
      conditions[std::string(c[0])].emplace_back(c[1]);
    });
  }
  std::unordered_map<std::string, GroupeGenerique> generiques;
  if (auto texte = lire_texte_bdpm(dossier / "CIS_GENER_bdpm.txt")) {
    pour_chaque_ligne(*texte, [&](std::string_view ligne) {
      const auto c = champs_ligne_bdpm(ligne);
      if (c.size() < 4) return;
      generiques[std::string(c[2])] = {std::string(c[1]),
                                       std::string(libelle_type_generique(c[3]))};
    });
  }
  const fs::path chemin_medicaments = dossier / "CIS_bdpm.txt";
  std::string texte;
  KAVELO_LIRE(texte, lire_texte_bdpm(chemin_medicaments));
  pour_chaque_ligne(texte, [&](std::string_view ligne) {
    const auto c = champs_ligne_bdpm(ligne);
    if (c.size() < 11) return;
    MedicamentBdpm m;
    m.cis = c[0];
    m.denomination = c[1];
    m.forme = c[2];
    m.voies = c[3];
    m.statut_amm = c[4];
    m.etat_commercialisation = c[6];
    m.titulaire = c[10];
    m.surveillance_renforcee = c.size() >= 12 && c[11] == "Oui";
    // Taken out, so that a code met again on a later line gets nothing.
    if (auto n = substances.extract(m.cis)) m.substances = std::move(n.mapped());
    if (auto n = conditions.extract(m.cis)) m.conditions = std::move(n.mapped());
    if (auto n = generiques.extract(m.cis)) m.generique = std::move(n.mapped());
    m.substances_normalisees.reserve(m.substances.size());
    for (const std::string& s : m.substances) m.substances_normalisees.push_back(normaliser_texte(s));
    catalogue.medicaments.push_back(std::move(m));
  });
  catalogue.mise_a_jour = date_de_modification(chemin_medicaments);
  return catalogue;
}

}  // namespace kavelo::moteur
