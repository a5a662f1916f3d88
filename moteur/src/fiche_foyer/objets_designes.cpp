/*
 * Finds the household objects, go-bag articles and stock that a text refers to, and writes them as
 * lines for the sheet. The objects in service are loaded once into an indexed search, kept between
 * calls under a key, while the bags are read at each call. The text is folded and cut into
 * keywords, these are scored against each candidate's words, and the lines come out by descending
 * score, followed by the rooms' contents when they are wanted. Weapons, ammunition and whatever
 * lies in a weapon container are dropped when the search is built, so no later step sees them.
 */
#include "fiche_foyer/objets_designes.hpp"

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "base/colonnes.hpp"
#include "base/derniere_lecture.hpp"
#include "base/etat_foyer.hpp"
#include "base/reglages.hpp"
#include "calendrier/dates.hpp"
#include "calendrier/territoire.hpp"
#include "inventaire_objets/chargement.hpp"
#include "lieux/liste_habitations.hpp"
#include "objets/articles.hpp"
#include "objets/catalogue_genres.hpp"
#include "objets/genres_objets.hpp"
#include "objets/libelles.hpp"
#include "reactions/noms_pieces.hpp"
#include "sacs/etat_sac.hpp"
#include "stocks/articles_stock.hpp"
#include "texte_unicode.hpp"

namespace kavelo::moteur::fiche_foyer {

namespace {

// What naming and placing an object reads of it.
struct Objet {
  // An object without an id can still be listed, but it can neither be found as a container nor
  // have contents.
  std::optional<std::int64_t> id;
  std::int64_t habitation_id = 0;
  std::string piece_uid, genre, nom;
  double quantite = 0;
  std::vector<std::string> etiquettes;
  std::string notes, marque, modele;
  std::optional<std::string> peremption;
  // The id of the object this one lies in directly; outer containers are reached by following the
  // same field from there.
  std::optional<std::int64_t> contenant_id;
};

// The objects in service of every place, by id, with the container each lies
// in as the whole listing finds it; none of the listing's other lookups. Most
// objects have no tags, brand, model or notes: those are not copied out.
Resultat<std::vector<Objet>> lire_objets_en_service(Base& base) {
  std::vector<Objet> liste;
  // The count includes the objects taken out of service, so it is an upper bound: the reserve
  // spares reallocations while rows are appended.
  auto nombre = base.entier("SELECT count(*) FROM objets");
  if (!nombre) return echec(std::move(nombre.error()));
  liste.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, nombre->value_or(0))));
  // The container is the object in service whose `rangement` equals this one's `range_dans`, never
  // the object itself; LIMIT 1 settles on one when several share the value. The last column is
  // true when brand, model and notes are all empty, which lets the reader skip three copies.
  auto requete = base.preparer(
      "SELECT o.id, o.habitation_id, o.piece_uid, o.genre, o.nom, o.quantite, "
      "NULLIF(o.etiquettes, '[]'), o.notes, o.marque, o.modele, o.peremption, "
      "CASE WHEN o.range_dans = '' THEN NULL ELSE (SELECT c.id FROM objets c WHERE c.rangement != '' "
      "AND c.rangement = o.range_dans AND c.id != o.id AND c.retire_le IS NULL LIMIT 1) END, "
      "o.marque = '' AND o.modele = '' AND o.notes = '' "
      "FROM objets o WHERE o.retire_le IS NULL ORDER BY o.id");
  if (!requete) return echec(std::move(requete.error()));
  KAVELO_ESSAYER(requete->pour_chaque_ligne([&](const Requete& r) -> Resultat<void> {
    // The row is filled in place in the list, so a failed read leaves a partial object behind; the
    // error then ends the function and the list is dropped with it.
    Objet& o = liste.emplace_back();
    KAVELO_LIRE(o.id, colonnes::entier_optionnel(r, 0));
    KAVELO_LIRE(o.habitation_id, colonnes::entier(r, 1));
    KAVELO_ESSAYER(colonnes::texte_dans(r, 2, o.piece_uid));
    KAVELO_ESSAYER(colonnes::texte_dans(r, 3, o.genre));
    KAVELO_ESSAYER(colonnes::texte_dans(r, 4, o.nom));
    KAVELO_LIRE(o.quantite, colonnes::reel(r, 5));
    // NULLIF has turned an empty tag list into NULL, so there is nothing to parse for it.
    if (!r.est_nulle(6)) {
      std::string etiquettes;
      KAVELO_ESSAYER(colonnes::texte_dans(r, 6, etiquettes));
      o.etiquettes = objets::lire_etiquettes(etiquettes);
    }
    bool sans_details = false;
    KAVELO_LIRE(sans_details, colonnes::booleen(r, 12));
    if (!sans_details) {
      KAVELO_ESSAYER(colonnes::texte_dans(r, 7, o.notes));
      KAVELO_ESSAYER(colonnes::texte_dans(r, 8, o.marque));
      KAVELO_ESSAYER(colonnes::texte_dans(r, 9, o.modele));
    }
    KAVELO_ESSAYER(colonnes::texte_optionnel_dans(r, 10, o.peremption));
    KAVELO_LIRE(o.contenant_id, colonnes::entier_optionnel(r, 11));
    return {};
  }));
  return liste;
}

// Words too common to designate anything, in French and English. They are compared with folded
// text, hence "deja" without accents, and before the plural ending is removed, hence both "range"
// and "ranges". Words under 3 characters need no entry, as the length test drops them first.
constexpr std::string_view kMotsVides[] = {
    "les",    "des",    "mes",     "tes",     "ses",     "nos",     "vos",     "leur",     "leurs",
    "une",    "sont",   "est",     "ont",     "avons",   "avez",    "pour",    "dans",     "avec",
    "sans",   "sur",    "sous",    "par",     "chez",    "qui",     "que",     "quoi",     "quel",
    "quelle", "quels",  "quelles", "comment", "combien", "elle",    "elles",   "ils",      "nous",
    "vous",   "notre",  "votre",   "mon",     "ton",     "son",     "cette",   "cet",      "ces",
    "tout",   "toute",  "tous",    "toutes",  "ici",     "aussi",   "encore",  "deja",     "range",
    "rangee", "ranges", "rangees", "ranger",  "trouve",  "trouver", "cherche", "chercher", "pose",
    "posee",  "the",    "are",     "our",     "your",    "their",   "where",   "what",     "which",
    "who",    "have",   "has",     "and",     "from",    "with",    "there",   "this",     "that",
    "these",  "those",  "can",     "did",     "does",    "kept",    "stored",  "put",      "find",
    "keep",   "store",  "all"};

bool mot_vide(std::string_view mot) {
  // The set is built on first use and holds views of the constant array, which lives as long as
  // the program.
  static const std::unordered_set<std::string_view> vides(std::begin(kMotsVides),
                                                          std::end(kMotsVides));
  return vides.contains(mot);
}

// Genres kept out of every line, together with anything found inside an object of one of them.
constexpr std::string_view kGenresArmes[] = {"munitions", "arme-poing", "arme-longue",
                                             "coffre-armes"};

// At most this many found lines are written under the heading; the best scores are kept because
// the sort comes first.
constexpr std::size_t kLignesMax = 20;
// Bounds the walk outwards through containers, so that two objects recorded as lying in each other
// do not loop forever.
constexpr std::size_t kContenantsMax = 8;
// Bounds the walk inwards through contents, for the same reason.
constexpr int kProfondeur = 8;

// Compares keyword `k` with word `w`, sizes being in bytes. Up to 3 bytes they must be equal:
// "gaz" does not match "gazon". Beyond that either may begin the other, provided `w` has at least
// 4 bytes: "lamp" matches "lampe" and "batterie" matches "batt", but "batterie" does not match
// "bat".
bool correspond_objets_designes(std::string_view k, std::string_view w) {
  if (k.size() <= 3) return k == w;
  return w.starts_with(k) || (w.size() >= 4 && k.starts_with(w));
}

bool correspond_un(std::string_view k, std::span<const std::string> mots) {
  return std::any_of(mots.begin(), mots.end(),
                     [&](const std::string& w) { return correspond_objets_designes(k, w); });
}

// The keywords of a text already folded.
std::vector<std::string> mots_cles_replies(std::string_view replie) {
  std::vector<std::string> mots;
  for (const std::string_view mot : couper_blancs(replie)) {
    if (nombre_caracteres(mot) < 3) continue;
    if (mot_vide(mot)) continue;
    std::string m(mot);
    // Drops a plural ending so that "piles" and "pile" meet; "gaz" and the three-letter "bas" stay
    // whole. The searched text and the objects' words both go through here, so a crude cut such as
    // "noix" to "noi" still matches itself. "feux" becomes "feu", which from then on matches only
    // by equality.
    if (nombre_caracteres(m) >= 4 && (m.back() == 's' || m.back() == 'x')) m.pop_back();
    mots.push_back(std::move(m));
  }
  return mots;
}

// Whether some keyword can match a word of the folded text: one of 3 bytes
// or fewer only equals a word, a longer one shares its first 4 bytes with any
// word it matches, and every word is a run of the folded text. A text that
// fails is not cut into words.
bool peut_correspondre(std::span<const std::string> cles, std::string_view replie) {
  // With no keywords this is false, so the callers skip the cutting altogether.
  return std::any_of(cles.begin(), cles.end(), [&](const std::string& k) {
    return replie.find(std::string_view(k).substr(0, 4)) != std::string_view::npos;
  });
}

// The text's keywords, or none when no keyword of the search can match any:
// for words that only serve to be matched against the search.
std::vector<std::string> mots_pour(std::string_view texte, std::span<const std::string> cles) {
  const std::string replie = objets::replier_texte(texte);
  if (!peut_correspondre(cles, replie)) return {};
  return mots_cles_replies(replie);
}

void ajouter_mots(std::vector<std::string>& mots, std::string_view texte,
                  std::span<const std::string> cles) {
  for (std::string& m : mots_pour(texte, cles)) mots.push_back(std::move(m));
}

// The fixed fragments of a line in one language. The separators are part of it because French puts
// a space before the colon and the semicolon.
struct Textes {
  std::string_view sep, parts, toit, sans_piece, dans, lui_meme, contient, dedans, marque,
      etiquettes, perime, notes, reserve;
};
constexpr Textes kFr{
    " : ",      " ; ",    "Sur le toit", "Sans pièce précise", "dans",       ", lui-même dans ",
    "contient", "dedans", "marque",      "étiquettes",         "périme le ", "notes",
    "réserve"};
constexpr Textes kEn{
    ": ",     "; ",    "On the roof", "No specific room", "inside", ", itself inside ", "contains",
    "inside", "brand", "tags",        "expires ",         "notes",  "supplies"};

// One place an object can be in within a dwelling. `cle` is compared with the object's room key: a
// room's uid, "toit" for the roof, or empty for the entry that takes objects without a known room.
struct EntreeRepertoire {
  std::int64_t lieu = 0;
  std::string cle;
  std::string libelle;
};

struct LigneNotee {
  std::uint64_t score = 0;
  std::string texte;
};

// The sort must be stable: with equal scores, found lines keep the order they were added in
// (objects, then bags, then stock) and rooms keep the directory's order.
void trier(std::vector<LigneNotee>& lignes) {
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const LigneNotee& a, const LigneNotee& b) { return a.score > b.score; });
}

// The kept objects with everything a question needs prepared in advance. `index_`, `gardes_` and
// `contenus_` hold pointers into `tous_`, and `c_` refers to the caller's context, so `tous_` must
// not change after construction and a copy of this class would point into the original.
class Recherche {
 public:
  Recherche(const ContexteFiche& c, std::vector<Objet> tous)
      : c_(c), t_(c.anglais ? kEn : kFr), tous_(std::move(tous)) {
    // The index covers all objects, weapons included, and must be complete before the next loop:
    // that loop follows container chains through it, and a weapon cabinet has to be found there to
    // exclude what it holds.
    index_.reserve(tous_.size());
    for (const Objet& o : tous_) {
      if (o.id) index_[*o.id] = &o;
    }
    for (const Objet& o : tous_) {
      if (est_arme(o.genre)) continue;
      // The object's own genre is not enough: an ordinary box lying in an object of genre
      // "coffre-armes" is dropped too, even when another box stands between them.
      const auto chaine = chaine_contenants(o);
      if (std::any_of(chaine.begin(), chaine.end(),
                      [](const Objet* x) { return est_arme(x->genre); })) {
        continue;
      }
      gardes_.push_back(&o);
    }
    // What each container holds, in the kept order: read once, so that
    // listing every room does not scan every object for every object.
    for (const Objet* o : gardes_) {
      // Only kept objects are entered, so descriptions of contents cannot bring back an excluded
      // one.
      if (o->contenant_id) contenus_[*o->contenant_id].push_back(o);
    }
    // Each object's words, cut once: a question only matches its keywords
    // against the distinct words, then adds up each object's.
    std::unordered_map<std::string, std::uint32_t> numeros;
    const auto numeroter = [&](std::vector<std::uint32_t>& dans, std::string_view texte) {
      for (std::string& m : mots_cles_replies(objets::replier_texte(texte))) {
        // A new word's number is the vocabulary's size before the word is added, hence its future
        // position there. `try_emplace` copies the key, which leaves `m` free to be moved into the
        // vocabulary afterwards.
        const auto [it, nouveau] = numeros.try_emplace(m, static_cast<std::uint32_t>(vocabulaire_.size()));
        if (nouveau) vocabulaire_.push_back(std::move(m));
        dans.push_back(it->second);
      }
    };
    mots_objets_.reserve(gardes_.size());
    // The keys are views of the genre strings in `tous_`; the map does not outlive the
    // constructor.
    std::unordered_map<std::string_view, std::uint32_t> numeros_genres;
    std::set<std::int64_t> lieux;
    for (const Objet* o : gardes_) {
      lieux.insert(o->habitation_id);
      MotsObjet& m = mots_objets_.emplace_back();
      const auto [g, nouveau] = numeros_genres.try_emplace(o->genre, static_cast<std::uint32_t>(genres_.size()));
      if (nouveau) genres_.push_back(o->genre);
      m.genre = g->second;
      // A blank name makes the object go by its genre's catalogue label. Those words are not
      // numbered here: scoring takes them from the genre, so they are matched once for all such
      // objects.
      m.sans_nom = rogner_blancs(o->nom).empty();
      if (!m.sans_nom) numeroter(m.propres, libelle_objet(*o));
      for (const std::string& e : o->etiquettes) numeroter(m.propres, e);
      // Brand, model and notes rank as secondary words, worth half a primary match.
      if (!(o->marque.empty() && o->modele.empty() && o->notes.empty()))
        numeroter(m.secondaires, o->marque + " " + o->modele + " " + o->notes);
    }
    plusieurs_lieux_ = lieux.size() > 1;
  }

  // Whether the kept objects lie in more than one place.
  bool plusieurs_lieux() const { return plusieurs_lieux_; }

  const std::vector<const Objet*>& gardes() const { return gardes_; }

  static bool est_arme(std::string_view genre) {
    return std::find(std::begin(kGenresArmes), std::end(kGenresArmes), genre) !=
           std::end(kGenresArmes);
  }

  // The containers of an object from the nearest outwards. The walk ends at an object without a
  // container, at an id that is not in the index, or after `kContenantsMax` steps.
  std::vector<const Objet*> chaine_contenants(const Objet& o) const {
    std::vector<const Objet*> chaine;
    std::optional<std::int64_t> id = o.contenant_id;
    while (id && chaine.size() < kContenantsMax) {
      const auto it = index_.find(*id);
      if (it == index_.end()) break;
      chaine.push_back(it->second);
      id = it->second->contenant_id;
    }
    return chaine;
  }

  std::string libelle_objet(const Objet& o) const {
    const std::string_view nom = rogner_blancs(o.nom);
    if (!nom.empty()) return std::string(nom);
    return objets::libelle_catalogue(c_.territoire, o.genre);
  }

  // A quantity of exactly 1 is left unsaid; 2.5 gives " (2,5)" in French. The leading space lets
  // callers append the result straight to a label.
  std::string quantite(double q) const {
    return q == 1 ? "" : " (" + nombre_lisible(c_.anglais, q) + ")";
  }

  std::vector<const Objet*> contenu(const Objet& o) const {
    // Without an id no other object can name this one as its container.
    if (!o.id) return {};
    const auto it = contenus_.find(*o.id);
    return it == contenus_.end() ? std::vector<const Objet*>() : it->second;
  }

  // Label, quantity and, in brackets, the contents, recursively: a box holding four batteries
  // reads "Boîte [dedans : Piles (4)]". The depth falls by one at each level and at 0 only label
  // and quantity remain, which ends the recursion even if containers form a loop.
  std::string decrire_contenu(const Objet& o, int profondeur) const {
    std::string texte = libelle_objet(o) + quantite(o.quantite);
    if (profondeur <= 0) return texte;
    const auto dedans = contenu(o);
    if (dedans.empty()) return texte;
    texte += " [" + std::string(t_.dedans) + std::string(t_.sep);
    for (std::size_t i = 0; i < dedans.size(); ++i) {
      if (i > 0) texte += ", ";
      texte += decrire_contenu(*dedans[i], profondeur - 1);
    }
    return texte + "]";
  }

  // The full line of one found object: the room first, then the containers around it, its
  // contents, brand, tags, expiry and notes, each part present only if recorded. A torch in a
  // drawer reads "- Lampe : Cuisine ; dans « Tiroir », lui-même dans « Buffet »." in French.
  std::string ligne_objet(const Objet& o, const std::string& piece) const {
    std::vector<std::string> parts = {piece};
    const auto chaine = chaine_contenants(o);
    if (!chaine.empty()) {
      std::string p = std::string(t_.dans) + " ";
      for (std::size_t i = 0; i < chaine.size(); ++i) {
        if (i > 0) p += t_.lui_meme;
        p += "« " + libelle_objet(*chaine[i]) + " »";
      }
      parts.push_back(std::move(p));
    }
    const auto dedans = contenu(o);
    if (!dedans.empty()) {
      std::string p = std::string(t_.contient) + std::string(t_.sep);
      for (std::size_t i = 0; i < dedans.size(); ++i) {
        if (i > 0) p += ", ";
        p += decrire_contenu(*dedans[i], kProfondeur);
      }
      parts.push_back(std::move(p));
    }
    // The outer trim removes the joining space when brand or model is missing, and leaves an empty
    // string when both are.
    const std::string marque = std::string(rogner_blancs(
        std::string(rogner_blancs(o.marque)) + " " + std::string(rogner_blancs(o.modele))));
    if (!marque.empty()) parts.push_back(std::string(t_.marque) + std::string(t_.sep) + marque);
    if (!o.etiquettes.empty()) {
      std::string p = std::string(t_.etiquettes) + std::string(t_.sep);
      for (std::size_t i = 0; i < o.etiquettes.size(); ++i) {
        if (i > 0) p += ", ";
        p += o.etiquettes[i];
      }
      parts.push_back(std::move(p));
    }
    if (o.peremption) {
      parts.push_back(std::string(t_.perime) + *o.peremption + " (" +
                      echeance_relative(c_.aujourdhui, c_.anglais, *o.peremption) + ")");
    }
    if (!rogner_blancs(o.notes).empty()) {
      // Notes are free text of any length, so they are compacted before they enter the line.
      parts.push_back(std::string(t_.notes) + std::string(t_.sep) + texte_resserre(o.notes));
    }
    std::string ligne = "- " + libelle_objet(o) + quantite(o.quantite) + std::string(t_.sep);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) ligne += t_.parts;
      ligne += parts[i];
    }
    return ligne + ".";
  }

  // As `score_designation` over the object's primary words (its label, its
  // genre's catalogue label and words, its tags) and secondary ones (brand,
  // model, notes). What a genre's words match is found once per search; the
  // secondary words are cut only when some keyword is still unmatched.
  // Which keywords a genre's words match: those an object of the genre
  // brings with a name of its own (its catalogue label and words; none for
  // "libre"), and with those the catalogue label it goes by without one.
  struct MotsGenre {
    // One flag per keyword of the whole search, not of a batch of 64. A flag set in `mots` is also
    // set in `libelle_ou_mots`.
    std::vector<bool> mots;
    std::vector<bool> libelle_ou_mots;
  };

  // Per genre, for one search's keywords: the search keeps it, not the
  // objects, which serve every question of a household version.
  using MotsGenres = std::unordered_map<std::string, MotsGenre>;

  // Per kept object, in order: 2 per keyword matching one of its primary
  // words (its label, its genre's catalogue label and words, its tags), else
  // 1 per keyword matching a secondary one (brand, model, notes). The
  // keywords go 64 at a time, one bit each.
  std::vector<std::uint64_t> scores(std::span<const std::string> cles) const {
    // The result runs parallel to `gardes_`. For the keywords "lampe" and "frontale", an object
    // named "Lampe" whose notes say "frontale" has one primary bit and one secondary bit: 2 × 1 +
    // 1 = 3.
    std::vector<std::uint64_t> total(gardes_.size(), 0);
    MotsGenres memo;
    std::vector<std::uint64_t> masques(vocabulaire_.size());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> genres(genres_.size());
    // With 70 keywords there are two batches, of 64 and 6. Bit `j` of a mask stands for keyword
    // `debut + j`, so masks from different batches must not be mixed; each batch refills them all
    // before the objects are scored.
    for (std::size_t debut = 0; debut < cles.size(); debut += 64) {
      const std::span<const std::string> lot = cles.subspan(debut, std::min<std::size_t>(64, cles.size() - debut));
      // Each distinct word is compared with the keywords once per batch, however many objects use
      // it; the objects then only combine masks.
      for (std::size_t w = 0; w < vocabulaire_.size(); ++w) {
        std::uint64_t m = 0;
        for (std::size_t j = 0; j < lot.size(); ++j)
          if (correspond_objets_designes(lot[j], vocabulaire_[w])) m |= std::uint64_t{1} << j;
        masques[w] = m;
      }
      for (std::size_t g = 0; g < genres_.size(); ++g) {
        // The flags are computed for all keywords on the first batch and taken from `memo` on the
        // following ones.
        const MotsGenre& du_genre = mots_genre(genres_[g], cles, memo);
        std::pair<std::uint64_t, std::uint64_t> bits{0, 0};
        for (std::size_t j = 0; j < lot.size(); ++j) {
          if (du_genre.mots[debut + j]) bits.first |= std::uint64_t{1} << j;
          if (du_genre.libelle_ou_mots[debut + j]) bits.second |= std::uint64_t{1} << j;
        }
        genres[g] = bits;
      }
      for (std::size_t i = 0; i < gardes_.size(); ++i) {
        const MotsObjet& mots = mots_objets_[i];
        const auto& du_genre = genres[mots.genre];
        // Objects without a name also match on the catalogue label they are shown under.
        std::uint64_t principaux = mots.sans_nom ? du_genre.second : du_genre.first;
        for (const std::uint32_t w : mots.propres) principaux |= masques[w];
        std::uint64_t secondaires = 0;
        for (const std::uint32_t w : mots.secondaires) secondaires |= masques[w];
        // `& ~principaux` keeps a keyword that matches both kinds of words at 2 instead of 3.
        // Counting bits also means that several matching words of one object count once per
        // keyword.
        total[i] += 2 * static_cast<std::uint64_t>(std::popcount(principaux)) +
                    static_cast<std::uint64_t>(std::popcount(secondaires & ~principaux));
      }
    }
    return total;
  }

  const Textes& textes() const { return t_; }

 private:
  // The keywords are the same for the whole search.
  const MotsGenre& mots_genre(const std::string& genre, std::span<const std::string> cles,
                              MotsGenres& memo) const {
    const auto it = memo.find(genre);
    if (it != memo.end()) return it->second;
    std::vector<std::string> libelle, mots;
    ajouter_mots(libelle, objets::libelle_catalogue(c_.territoire, genre), cles);
    // Objects of genre "libre" get no words from their genre when they have a name; the label is
    // still kept apart for those without one.
    if (genre != "libre") {
      mots = libelle;
      if (const objets::EntreeCatalogue* e = objets::entree_catalogue(genre)) {
        for (const std::string_view mot : e->mots) ajouter_mots(mots, mot, cles);
      }
    }
    MotsGenre m;
    for (const std::string& k : cles) {
      m.mots.push_back(correspond_un(k, mots));
      m.libelle_ou_mots.push_back(m.mots.back() || correspond_un(k, libelle));
    }
    // References to elements of an unordered_map survive later insertions, so the returned one
    // stays valid as the memo grows.
    return memo.emplace(genre, std::move(m)).first->second;
  }

  // The keywords of a kept object's texts, as numbers into `vocabulaire_`.
  struct MotsObjet {
    bool sans_nom = false;
    std::uint32_t genre = 0;  // into `genres_`
    std::vector<std::uint32_t> propres, secondaires;
  };

  // A reference, not a copy: the context must live at least as long as the search.
  const ContexteFiche& c_;
  const Textes& t_;
  std::vector<Objet> tous_;
  std::vector<std::string> vocabulaire_;
  std::vector<MotsObjet> mots_objets_;  // of `gardes_`, in order
  std::vector<std::string> genres_;     // the kept objects' genres, each once
  bool plusieurs_lieux_ = false;
  // By id, over all objects, including those left out of `gardes_`.
  std::unordered_map<std::int64_t, const Objet*> index_;
  std::vector<const Objet*> gardes_;
  // From a container's id to the kept objects lying directly in it.
  std::unordered_map<std::int64_t, std::vector<const Objet*>> contenus_;
};

}  // namespace

std::vector<std::string> mots_cles_texte(std::string_view texte) {
  // Word order and repetitions are kept: a keyword given twice is scored twice.
  return mots_cles_replies(objets::replier_texte(texte));
}

// The same scale as the batched scoring, for candidates whose words are not prepared in advance: 2
// for a primary match, otherwise 1 for a secondary one. Two keywords both found in the name give
// 4; no keywords give 0, which callers treat as not designated.
std::uint64_t score_designation(std::span<const std::string> mots_cles,
                                std::span<const std::string> principaux,
                                std::span<const std::string> secondaires) {
  std::uint64_t score = 0;
  for (const std::string& k : mots_cles) {
    if (correspond_un(k, principaux)) {
      score += 2;
    } else if (correspond_un(k, secondaires)) {
      score += 1;
    }
  }
  return score;
}

namespace {

// The search refers to its context and its objects where they lie: made in
// place, and only ever shared.
struct RechercheFiche {
  // Declared before the search that refers to it, so it is built first and destroyed last.
  ContexteFiche contexte;
  std::optional<Recherche> recherche;
};

// The objects' search stands on the objects alone (and the containers
// among them): kept apart from the rest of the sheet's reads, so a save of
// the members or the stock leaves it standing.
struct CleRechercheFiche {
  std::uint64_t epoque = 0;
  std::int64_t aujourdhui = 0, annee = 0;
  Territoire territoire = Territoire::France;
  bool anglais = false;
  // The clock's own day, separate from the day given by the context, so that the two can differ.
  std::int64_t jour_horloge = 0;
  const CatalogueGenres* genres = nullptr;
  bool operator==(const CleRechercheFiche&) const = default;
};

Resultat<std::shared_ptr<const RechercheFiche>> recherche_fiche(Base& base, const ContexteFiche& contexte) {
  // One slot for the whole process, shared by all calls.
  static DerniereLecture<CleRechercheFiche, std::shared_ptr<const RechercheFiche>> garde;
  std::optional<CleRechercheFiche> cle;
  // The key stays empty when no epoch could be read.
  if (const auto epoque = EtatFoyer::epoque_lue(base))
    cle = CleRechercheFiche{*epoque,         contexte.aujourdhui,  contexte.annee, contexte.territoire,
                            contexte.anglais, aujourdhui_en_jours(), catalogue_genres_branche()};
  auto lue = reprendre_ou_lire_a_part(
      garde, cle,
      [&]() -> Resultat<std::shared_ptr<const RechercheFiche>> {
        auto liste = lire_objets_en_service(base);
        if (!liste) return echec(std::move(liste.error()));
        auto faite = std::make_shared<RechercheFiche>();
        // The context goes in first, then the search is built in place on that copy. Referring to
        // the parameter instead would leave the shared search with a dangling reference once the
        // caller returns.
        faite->contexte = contexte;
        faite->recherche.emplace(faite->contexte, std::move(*liste));
        return std::shared_ptr<const RechercheFiche>(std::move(faite));
      },
      [&] { return aujourdhui_en_jours() == cle->jour_horloge; });
  if (!lue) return echec(std::move(lue.error()));
  return **lue;
}

}  // namespace

// The batched build compiles this file inside another, where GCC takes the
// search's file-local type for one a header could share: it is not.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
struct ObjetsLusFiche {
  // The section takes its date, territory and language from here, so they match those the objects
  // were read with.
  ContexteFiche contexte;
  std::shared_ptr<const RechercheFiche> recherche;
  std::vector<std::optional<EtatSac>> sacs;  // of the members with an id, in order
};
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Gathers what the section needs from the database about objects and bags, so that the section
// itself can be written without a connection. The first error met is returned.
Resultat<std::shared_ptr<const ObjetsLusFiche>> lire_objets_fiche(Base& base, const ContexteFiche& contexte,
                                                                  std::span<const Membre> membres) {
  auto lus = std::make_shared<ObjetsLusFiche>();
  lus->contexte = contexte;
  KAVELO_LIRE(lus->recherche, recherche_fiche(base, contexte));
  std::vector<DemandeSac> demandes;
  for (const Membre& m : membres) {
    // Members without an id are skipped here and again when the section is written; both filters
    // must stay the same, as bag states are tied to members by position only.
    if (m.id) demandes.push_back({*m.id, false});
  }
  KAVELO_LIRE(lus->sacs, etats_sacs_foyer(base, demandes));
  return std::shared_ptr<const ObjetsLusFiche>(std::move(lus));
}

std::vector<PilesFoyer> piles_du_foyer_lues(const ObjetsLusFiche& lus) {
  // Takes the list from the first bag state that has one; members without a state or with an empty
  // list are passed over, and the result is empty if none has any.
  for (const std::optional<EtatSac>& etat : lus.sacs) {
    if (etat && !etat->piles_du_foyer.empty()) return etat->piles_du_foyer;
  }
  return {};
}

Resultat<SectionFiche> section_objets_designes(Base& base, const ContexteFiche& contexte,
                                               std::span<const Membre> membres,
                                               std::span<const ArticleStock> stocks,
                                               std::span<const Habitation> lieux,
                                               const Habitation* lieu_choisi,
                                               std::string_view texte, bool avec_contenu_pieces) {
  std::shared_ptr<const ObjetsLusFiche> lus;
  // Reads and writes in one go for callers that do not keep the read objects; the other overload
  // does the writing.
  KAVELO_LIRE(lus, lire_objets_fiche(base, contexte, membres));
  return section_objets_designes(*lus, membres, stocks, lieux, lieu_choisi, texte, avec_contenu_pieces);
}

// Writes the section from objects already read. `membres` must be the list given to that read, in
// the same order, or bags would be credited to the wrong person. The steps are the room directory,
// the found lines from three sources, their sort, then the rooms' contents.
SectionFiche section_objets_designes(const ObjetsLusFiche& lus, std::span<const Membre> membres,
                                     std::span<const ArticleStock> stocks,
                                     std::span<const Habitation> lieux, const Habitation* lieu_choisi,
                                     std::string_view texte, bool avec_contenu_pieces) {
  const ContexteFiche& contexte = lus.contexte;
  SectionFiche section;
  section.titre =
      contexte.anglais ? "Items stored in the places:" : "Objets rangés dans les lieux :";
  const std::vector<std::string> cles = mots_cles_texte(texte);

  const Recherche& r = *lus.recherche->recherche;
  const Textes& t = r.textes();

  // The room directory.
  const bool prefixe = r.plusieurs_lieux();
  std::vector<const Habitation*> ordre;
  if (lieu_choisi != nullptr) ordre.push_back(lieu_choisi);
  for (const Habitation& h : lieux) {
    // Compared by address: `lieu_choisi` must point into `lieux`, since a copy of the dwelling
    // would be listed twice.
    if (&h != lieu_choisi) ordre.push_back(&h);
  }
  std::vector<EntreeRepertoire> repertoire;
  for (const Habitation* h : ordre) {
    if (!h->id) continue;
    const std::string debut = prefixe ? "« " + h->nom + " », " : "";
    for (PieceNommee& p : nommer_pieces(*h, contexte.territoire, contexte.anglais)) {
      repertoire.push_back({*h->id, std::move(p.uid), debut + p.libelle});
    }
    // The roof and the roomless entry close each dwelling's list, after its named rooms.
    repertoire.push_back({*h->id, "toit", debut + std::string(t.toit)});
    repertoire.push_back({*h->id, "", debut + std::string(t.sans_piece)});
  }
  // An object's room: the first entry of its place with its room's key,
  // else the first of its place without a key.
  std::map<std::pair<std::int64_t, std::string_view>, const std::string*> premieres;
  // The map holds views of the directory's keys and pointers to its labels, so the directory must
  // be complete by now and must not grow afterwards. `try_emplace` keeps the first entry when a
  // key comes twice.
  for (const EntreeRepertoire& e : repertoire) premieres.try_emplace({e.lieu, e.cle}, &e.libelle);
  // An object whose room key is no longer in its dwelling falls back to the entry without a room;
  // one whose dwelling is not in the directory gets an empty label.
  const auto piece_de = [&](const Objet& o) -> const std::string& {
    static const std::string aucune;
    if (const auto it = premieres.find({o.habitation_id, o.piece_uid}); it != premieres.end()) return *it->second;
    if (const auto it = premieres.find({o.habitation_id, std::string_view()}); it != premieres.end())
      return *it->second;
    return aucune;
  };

  std::vector<LigneNotee> trouves;
  const std::vector<std::uint64_t> scores = r.scores(cles);
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const Objet& o = *r.gardes()[i];
    if (scores[i] > 0) trouves.push_back({scores[i], r.ligne_objet(o, piece_de(o))});
  }
  std::vector<const Membre*> avec_sac;
  // Repeats the filter used when the bags were read, so that index `i` means the same member in
  // both lists.
  for (const Membre& m : membres) {
    if (m.id) avec_sac.push_back(&m);
  }
  for (std::size_t i = 0; i < avec_sac.size() && i < lus.sacs.size(); ++i) {
    const Membre& m = *avec_sac[i];
    const std::optional<EtatSac>& etat = lus.sacs[i];
    if (!etat) continue;
    for (const ArticleSacLu& a : etat->articles) {
      // Only the article's name counts, hence no secondary words and an even score.
      const auto score = score_designation(cles, mots_pour(a.nom, cles), {});
      if (score == 0) continue;
      std::string ligne;
      // An article that is planned but missing is said to be so, without a quantity, so the reader
      // does not look for it in the bag.
      if (!a.present) {
        ligne = contexte.anglais
                    ? "- " + a.nom + ": planned for " + m.prenom + "'s go-bag, not in it yet."
                    : "- " + a.nom + " : prévu dans le sac d'évacuation de " + m.prenom +
                          ", pas encore dedans.";
      } else {
        ligne = contexte.anglais
                    ? "- " + a.nom + r.quantite(a.quantite) + ": in " + m.prenom + "'s go-bag."
                    : "- " + a.nom + r.quantite(a.quantite) + " : dans le sac d'évacuation de " +
                          m.prenom + ".";
      }
      trouves.push_back({score, std::move(ligne)});
    }
  }
  for (const ArticleStock& a : stocks) {
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // quantities. The two categories are the stock's counterpart of the excluded genres.
    if (!(a.quantite > 0) || a.categorie == "armes" || a.categorie == "munitions") continue;
    const auto score =
        score_designation(cles, mots_pour(a.nom, cles), mots_pour(a.emplacement, cles));
    if (score == 0) continue;
    const std::string_view emplacement = rogner_blancs(a.emplacement);
    trouves.push_back(
        {score, "- " + a.nom + " (" + std::string(t.reserve) + ")" + std::string(t.sep) +
                    nombre_lisible(contexte.anglais, a.quantite) + " " + a.unite +
                    (emplacement.empty() ? "" : ", " + std::string(emplacement)) + "."});
  }
  trier(trouves);
  if (!trouves.empty()) {
    section.trouve = true;
    // The heading is the section's first line when something is found; `objets_designes` relies on
    // that and skips index 0.
    section.lignes.emplace_back(contexte.anglais ? "What the question seems to refer to:"
                                                 : "Ce que la question semble désigner :");
    for (std::size_t i = 0; i < trouves.size() && i < kLignesMax; ++i) {
      section.lignes.push_back(std::move(trouves[i].texte));
    }
  }

  // The rooms' contents, when asked or when the text names a room.
  std::vector<std::vector<std::string>> mots_pieces;
  bool piece_designee = false;
  for (const EntreeRepertoire& e : repertoire) {
    mots_pieces.push_back(mots_pour(e.libelle, cles));
    // The label includes the dwelling's name when it is prefixed, so naming the dwelling also
    // counts.
    piece_designee |= score_designation(cles, mots_pieces.back(), {}) > 0;
  }
  if (avec_contenu_pieces || piece_designee) {
    // The objects outside any container by place and room label, in order.
    std::map<std::pair<std::int64_t, std::string_view>, std::vector<const Objet*>> par_piece;
    for (const Objet* o : r.gardes()) {
      // An object in a container is left out at this level because its container's description
      // already lists it.
      if (!o->contenant_id) par_piece[{o->habitation_id, piece_de(*o)}].push_back(o);
    }
    std::vector<LigneNotee> pieces;
    for (std::size_t i = 0; i < repertoire.size(); ++i) {
      const EntreeRepertoire& e = repertoire[i];
      std::string descriptions;
      // The lookup uses the label's text, which equals the key given by `piece_de`. Objects with
      // the empty label match no entry and are not listed.
      if (const auto rangees = par_piece.find({e.lieu, e.libelle}); rangees != par_piece.end()) {
        for (const Objet* o : rangees->second) {
          if (!descriptions.empty()) descriptions += ", ";
          descriptions += r.decrire_contenu(*o, kProfondeur);
        }
      }
      // Empty rooms are not mentioned.
      if (descriptions.empty()) continue;
      pieces.push_back({score_designation(cles, mots_pieces[i], {}),
                        "- " + e.libelle + std::string(t.sep) + descriptions + "."});
    }
    // Rooms named by the text come first; the others follow, still listed.
    trier(pieces);
    if (pieces.empty()) {
      section.lignes.emplace_back(contexte.anglais ? "- No items stored in the rooms yet."
                                                   : "- Aucun objet rangé dans les pièces.");
    } else {
      section.lignes.emplace_back(contexte.anglais ? "Contents of the rooms:"
                                                   : "Contenu des pièces :");
      for (LigneNotee& l : pieces) section.lignes.push_back(std::move(l.texte));
    }
  }
  return section;
}

// Answers a bare text without a sheet: gathers the inputs itself, has the section written, and
// returns its item lines as plain phrases. Any read error ends the call and is returned.
Resultat<std::vector<std::string>> objets_designes(Base& base, std::string_view texte) {
  auto membres = lister_membres(base);
  if (!membres) return echec(std::move(membres.error()));
  // The rooms are named from the places' own rows: what the objects add to
  // a room's equipment plays no part here.
  auto lieux = lister_habitations_seules(base);
  if (!lieux) return echec(std::move(lieux.error()));
  auto stocks = lister_articles_stock(base);
  if (!stocks) return echec(std::move(stocks.error()));
  auto code = lire_reglage(base, kCleTerritoire);
  if (!code) return echec(std::move(code.error()));
  ContexteFiche contexte;
  // An absent or unknown territory code counts as France, which also sets the language to French.
  contexte.territoire = territoire_depuis_code(code->value_or("")).value_or(Territoire::France);
  contexte.anglais = contexte.territoire != Territoire::France;
  contexte.aujourdhui = aujourdhui_en_jours();
  contexte.annee = std::stoll(date_depuis_jours(contexte.aujourdhui).substr(0, 4));

  // The first dwelling with the role "principal" opens the directory, else the first one listed;
  // with no dwelling the pointer stays null, which the section accepts.
  const Habitation* choisi = nullptr;
  for (const Habitation& h : *lieux) {
    if (h.role == "principal") {
      choisi = &h;
      break;
    }
  }
  if (choisi == nullptr && !lieux->empty()) choisi = &lieux->front();

  auto section =
      section_objets_designes(base, contexte, *membres, *stocks, *lieux, choisi, texte, false);
  if (!section) return echec(std::move(section.error()));
  std::vector<std::string> trouves;
  if (!section->trouve) return trouves;
  // Starts after the heading and stops at the first line that is not an item, such as the heading
  // of the rooms' contents.
  for (std::size_t i = 1; i < section->lignes.size(); ++i) {
    std::string_view l = section->lignes[i];
    if (!l.starts_with("- ")) break;
    // Removes the list dash and the final full stops: "- Piles (4) : Cuisine." becomes "Piles (4)
    // : Cuisine". `l` is only a view of the section's line; the text is copied when it is added to
    // the result.
    l.remove_prefix(2);
    while (l.ends_with('.')) l.remove_suffix(1);
    trouves.emplace_back(l);
  }
  return trouves;
}

}  // namespace kavelo::moteur::fiche_foyer
