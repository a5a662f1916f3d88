#include "documents_personnels/import.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <unordered_set>

#include "bibliotheque/index_documents.hpp"
#include "chiffrement/chiffrement.hpp"
#include "json_strict.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur {

namespace fs = std::filesystem;

namespace {

Resultat<std::string> champ(const Json& objet, const char* cle, bool requis) {
  const auto it = objet.find(cle);
  if (it == objet.end()) {
    if (requis) return echec(Erreur(std::string("missing field `") + cle + "`"));
    return std::string();
  }
  if (!it->is_string())
    return echec(Erreur(std::string("invalid type for `") + cle + "`: expected a string"));
  return it->get<std::string>();
}

std::string rogne_import(std::string_view texte) {
  return std::string(rogner_blancs(texte));
}

bool caractere_nom(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

}  // namespace

namespace {

Resultat<FicheDocumentAjoute> lire_fiche_document(std::string_view texte) {
  const auto illisible = [](Erreur e) {
    return echec(std::move(e).contexte("fiche du document illisible"));
  };
  auto json = lire_json_strict(texte);
  if (!json) return illisible(std::move(json.error()));
  if (!json->is_object()) return illisible(Erreur("expected a JSON object"));
  FicheDocumentAjoute f;
  struct Champ {
    const char* cle;
    std::string* valeur;
    bool requis;
  };
  for (const Champ& c : {Champ{"nom_fichier", &f.nom_fichier, true}, Champ{"titre", &f.titre, true},
                         Champ{"domaine", &f.domaine, true}, Champ{"langue", &f.langue, true},
                         Champ{"editeur", &f.editeur, false}, Champ{"edition", &f.edition, false},
                         Champ{"remarques", &f.remarques, false}}) {
    auto v = champ(*json, c.cle, c.requis);
    if (!v) return illisible(std::move(v.error()));
    *c.valeur = std::move(*v);
  }
  return f;
}

}  // namespace

Resultat<EnvoiDocument> lire_envoi_document(std::span<const std::uint8_t> corps) {
  auto envoi = lire_envoi_document(SourceOctets::en_memoire(corps));
  if (!envoi) return echec(std::move(envoi.error()));
  const std::size_t debut = static_cast<std::size_t>(corps.size() - envoi->document.taille);
  return EnvoiDocument{std::move(envoi->fiche),
                       std::string_view(reinterpret_cast<const char*>(corps.data()) + debut, corps.size() - debut)};
}

Resultat<EnvoiDocumentSource> lire_envoi_document(const SourceOctets& corps) {
  std::array<std::uint8_t, 4> entete{};
  if (corps.taille < 4 || !corps.lire(0, entete)) return echec(Erreur("envoi du document incomplet"));
  const std::uint64_t n = static_cast<std::uint64_t>(entete[0]) | (static_cast<std::uint64_t>(entete[1]) << 8) |
                          (static_cast<std::uint64_t>(entete[2]) << 16) |
                          (static_cast<std::uint64_t>(entete[3]) << 24);
  if (corps.taille - 4 < n) return echec(Erreur("envoi du document incomplet"));
  // A description is a few fields: a length past this is not one.
  if (n > kFicheDocumentMax) return echec(Erreur("fiche du document illisible: trop longue"));
  std::string texte(static_cast<std::size_t>(n), '\0');
  if (!corps.lire(4, std::span(reinterpret_cast<std::uint8_t*>(texte.data()), texte.size())))
    return echec(Erreur("envoi du document incomplet"));
  auto fiche = lire_fiche_document(texte);
  if (!fiche) return echec(std::move(fiche.error()));
  return EnvoiDocumentSource{std::move(*fiche), corps.a_partir_de(4 + n)};
}

std::optional<std::string> extension_document(std::string_view nom_fichier) {
  // The last component, whichever separator the user's system uses.
  if (const auto barre = nom_fichier.find_last_of("/\\"); barre != std::string_view::npos)
    nom_fichier.remove_prefix(barre + 1);
  const auto point = nom_fichier.rfind('.');
  if (point == std::string_view::npos || point == 0) return std::nullopt;
  std::string extension(nom_fichier.substr(point + 1));
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (extension != "pdf" && extension != "txt" && extension != "md") return std::nullopt;
  return extension;
}

Source ligne_document_personnel(const FicheDocumentAjoute& fiche, std::string id,
                                std::string_view extension, std::string date) {
  Source s;
  s.fichier = std::string(kDossierImportPersonnel) + "/" + id + "." + std::string(extension);
  s.id = std::move(id);
  s.titre = rogne_import(fiche.titre);
  s.domaine = rogne_import(fiche.domaine);
  s.langue = rogne_import(fiche.langue);
  s.editeur = rogne_import(fiche.editeur);
  s.edition = rogne_import(fiche.edition);
  s.licence = "Usage personnel";
  s.conditions = "Ajouté par l'utilisateur, ne pas redistribuer";
  s.redistribuable = "non";
  s.date_verification = std::move(date);
  s.remarques = rogne_import(fiche.remarques);
  return s;
}

std::string texte_a_vectoriser(std::string_view titre, std::string_view passage) {
  std::string texte = std::string(titre) + " \u2014 " + std::string(passage);
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) continue;
    if (caracteres == kCaracteresVectorises) {
      texte.resize(i);
      break;
    }
    ++caracteres;
  }
  return texte;
}

Resultat<void> ecrire_document_personnel(Base& base, const Source& ligne,
                                         std::span<const PassageExtrait> passages,
                                         std::span<const std::vector<float>> vecteurs) {
  if (vecteurs.size() != passages.size()) return echec(Erreur("réponse d'embeddings incomplète"));
  KAVELO_ESSAYER(base.executer("BEGIN DEFERRED"));
  auto travail = [&]() -> Resultat<void> {
    KAVELO_ESSAYER(supprimer_lignes_document(base, ligne.id));
    auto doc = base.preparer(
        "INSERT INTO documents (id, titre, editeur, edition, annee, licence, langue, domaine, "
        "redistribuable)\n"
        "         VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    if (!doc) return echec(std::move(doc.error()));
    doc->lier(1, ligne.id).lier(2, ligne.titre).lier(3, ligne.editeur).lier(4, ligne.edition);
    if (const auto annee = extraire_annee(ligne.edition)) {
      doc->lier(5, static_cast<std::int64_t>(*annee));
    } else {
      doc->lier(5, nullptr);
    }
    doc->lier(6, ligne.licence)
        .lier(7, ligne.langue)
        .lier(8, ligne.domaine)
        .lier(9, ligne.redistribuable);
    KAVELO_ESSAYER(doc->executer());
    auto passage = base.preparer(
        "INSERT INTO passages (document_id, page, repere, texte, vecteur) VALUES (?1, ?2, ?3, ?4, "
        "?5)");
    if (!passage) return echec(std::move(passage.error()));
    auto fts = base.preparer("INSERT INTO passages_fts (rowid, texte) VALUES (?1, ?2)");
    if (!fts) return echec(std::move(fts.error()));
    for (std::size_t i = 0; i < passages.size(); ++i) {
      const PassageExtrait& p = passages[i];
      const std::vector<std::uint8_t> blob = vecteur_en_blob(vecteurs[i]);
      passage->reinitialiser().lier(1, ligne.id);
      if (p.page) {
        passage->lier(2, static_cast<std::int64_t>(*p.page));
      } else {
        passage->lier(2, nullptr);
      }
      passage->lier(3, nullptr).lier(4, p.texte).lier(5, std::span<const std::uint8_t>(blob));
      KAVELO_ESSAYER(passage->executer());
      KAVELO_ESSAYER(fts->reinitialiser().lier(1, base.dernier_id()).lier(2, p.texte).executer());
    }
    return base.executer("COMMIT");
  };
  auto r = travail();
  if (!r && base.en_transaction()) (void)base.executer("ROLLBACK");
  return r;
}

std::optional<fs::path> chemin_fichier_document(const fs::path& donnees, std::string_view fichier) {
  const std::string prefixe = std::string(kDossierImportPersonnel) + "/";
  if (!fichier.starts_with(prefixe)) return std::nullopt;
  const std::string_view nom = fichier.substr(prefixe.size());
  if (nom.empty() || nom.front() == '.' || nom == "index.sqlite" || nom == "registre.csv")
    return std::nullopt;
  for (char c : nom) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return std::nullopt;
  }
  return donnees / kDossierImportPersonnel / fs::path(std::string(nom));
}

bool nom_fichier_document(std::string_view nom) {
  if (!nom.starts_with("perso-")) return false;
  const auto point = nom.rfind('.');
  if (point == std::string_view::npos || point <= 6) return false;
  const std::string_view extension = nom.substr(point + 1);
  if (extension != "pdf" && extension != "txt" && extension != "md") return false;
  return std::all_of(nom.begin() + 6, nom.begin() + static_cast<std::ptrdiff_t>(point),
                     caractere_nom);
}

Resultat<std::size_t> effacer_fichiers_orphelins(const fs::path& donnees,
                                                 std::span<const Source> registre,
                                                 Base& index_personnel) {
  std::unordered_set<std::string> nommes;
  for (const Source& s : registre) {
    if (const auto chemin = chemin_fichier_document(donnees, s.fichier))
      nommes.insert(chemin->filename().string());
  }
  auto ids = index_personnel.preparer("SELECT id FROM main.documents");
  if (!ids) return echec(std::move(ids.error()));
  std::unordered_set<std::string> indexes;
  KAVELO_ESSAYER(ids->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    indexes.insert(r.texte(0));
    return {};
  }));
  std::size_t effaces = 0;
  std::error_code ec;
  for (fs::directory_iterator it(donnees / kDossierImportPersonnel, ec), fin; !ec && it != fin;
       it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (!nom_fichier_document(nom) || nommes.contains(nom)) continue;
    if (indexes.contains(nom.substr(0, nom.rfind('.')))) continue;
    std::error_code ec_type;
    if (!it->is_regular_file(ec_type) || it->is_symlink(ec_type)) continue;
    KAVELO_ESSAYER(effacer_fichier_surement(it->path()));
    ++effaces;
  }
  return effaces;
}

}  // namespace kavelo::moteur
