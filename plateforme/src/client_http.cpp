#include "client_http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <array>
#include <mutex>

namespace kavelo::plateforme {

namespace {

void initialiser_curl() {
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t recevoir(char* donnees, std::size_t taille, std::size_t n, void* corps) {
  static_cast<std::string*>(corps)->append(donnees, taille * n);
  return taille * n;
}

int progression(void* arret, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(arret)->stop_requested() ? 1 : 0;
}

// The authorities named by TEMBRA_AUTORITES replace the system's; without
// it libcurl's own default (the system's store) stays. Never unverified.
void appliquer_autorites(CURL* c) {
  const char* fichier = std::getenv(kVariableAutorites);
  if (fichier != nullptr && *fichier != '\0') curl_easy_setopt(c, CURLOPT_CAINFO, fichier);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
}

Refus refus_client_indisponible() {
  return {"client HTTP indisponible", "HTTP client unavailable"};
}

}  // namespace

Resultat<ReponseClientHttp> poster(const std::string& adresse, std::string_view corps,
                                   std::string_view type_contenu, std::chrono::seconds delai,
                                   std::stop_token arret) {
  initialiser_curl();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return echec(Erreur(refus_client_indisponible()));
  const std::string entete_type = "Content-Type: " + std::string(type_contenu);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> entetes(
      curl_slist_append(nullptr, entete_type.c_str()), curl_slist_free_all);
  ReponseClientHttp reponse;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(c, CURLOPT_POST, 1L);
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, corps.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corps.size()));
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, entetes.get());
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(delai.count()));
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  appliquer_autorites(c);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &reponse.corps);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &arret);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(c);
  if (code != CURLE_OK)
    return echec(Erreur(curl_easy_strerror(code))
                     .contexte(Refus{"envoi vers " + adresse, "sending to " + adresse}));
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reponse.statut);
  return reponse;
}

namespace {

using Curl = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using ListeEntetes = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// What a transfer gathers: the whole body, or its lines as they come.
struct Reception {
  CURL* curl = nullptr;
  const LecteurLignes* lignes = nullptr;
  std::string corps;    // the whole body, or an error body, or the partial line
  long statut = 0;
  bool arretee = false;  // the reader asked to stop
  std::size_t corps_max = 0;  // 0: no cap
  std::size_t recus = 0;
  bool tronque = false;  // stopped at the cap
  std::optional<Erreur> erreur;

  bool donner_ligne(std::string_view ligne) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    auto suite = (*lignes)(ligne);
    if (!suite) {
      erreur = std::move(suite.error());
      return false;
    }
    if (!*suite) arretee = true;
    return *suite;
  }
};

std::size_t recevoir_morceau(char* donnees, std::size_t taille, std::size_t n, void* p) {
  auto& r = *static_cast<Reception*>(p);
  std::size_t total = taille * n;
  if (r.statut == 0) curl_easy_getinfo(r.curl, CURLINFO_RESPONSE_CODE, &r.statut);
  // Past the cap nothing more is read: what fits is kept, and the transfer
  // ends on a write error that the caller recognises.
  const bool au_plafond = r.corps_max > 0 && total > r.corps_max - r.recus;
  if (au_plafond) {
    total = r.corps_max - r.recus;
    r.tronque = true;
  }
  r.recus += total;
  const auto suite = [&](std::size_t lu) -> std::size_t { return au_plafond ? 0 : lu; };
  // An error status keeps its body whole, for the error text.
  if (r.lignes == nullptr || r.statut >= 400) {
    r.corps.append(donnees, total);
    return suite(total);
  }
  std::string_view morceau(donnees, total);
  while (!morceau.empty()) {
    const auto fin = morceau.find('\n');
    if (fin == std::string_view::npos) {
      r.corps.append(morceau);
      break;
    }
    bool continuer;
    if (r.corps.empty()) {
      continuer = r.donner_ligne(morceau.substr(0, fin));
    } else {
      r.corps.append(morceau.substr(0, fin));
      continuer = r.donner_ligne(r.corps);
      r.corps.clear();
    }
    if (!continuer) return 0;
    morceau.remove_prefix(fin + 1);
  }
  return suite(total);
}

Resultat<void> executer(const DelaisClientHttp& delais, const std::stop_token& arret,
                        const std::string& adresse,
                        const std::string_view* corps, std::string_view type_contenu,
                        const EntetesHttp& entetes, Reception& r, bool tout_statut = false) {
  initialiser_curl();
  r.corps_max = delais.corps_max;
  Curl curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return echec(Erreur(refus_client_indisponible()));
  CURL* c = curl.get();
  r.curl = c;
  ListeEntetes liste(nullptr, curl_slist_free_all);
  auto ajouter = [&](const std::string& ligne) {
    curl_slist* suivante = curl_slist_append(liste.get(), ligne.c_str());
    if (suivante != nullptr) {
      (void)liste.release();
      liste.reset(suivante);
    }
  };
  if (corps != nullptr) {
    ajouter("Content-Type: " + std::string(type_contenu));
    // The body goes at once: a server that does not answer "100 Continue"
    // would otherwise hold every post of more than a kilobyte for a second.
    ajouter("Expect:");
  }
  for (const auto& [nom, valeur] : entetes) ajouter(nom + ": " + valeur);
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  if (corps != nullptr) {
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, corps->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corps->size()));
  } else {
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  }
  if (liste) curl_easy_setopt(c, CURLOPT_HTTPHEADER, liste.get());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(delais.connexion.count()));
  // Less than one byte a second over the read time-out: nothing came.
  const long lecture_s = std::max<long>(1, static_cast<long>((delais.lecture.count() + 999) / 1000));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, lecture_s);
  if (delais.total.count() > 0) {
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(delais.total.count()));
  }
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  appliquer_autorites(c);
  if (delais.redirections > 0) {
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(delais.redirections));
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // A redirected post stays a post with its body.
    curl_easy_setopt(c, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir_morceau);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
  std::stop_token arret_transfert = arret;
  if (arret_transfert.stop_possible()) {
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &arret_transfert);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  }
  const CURLcode code = curl_easy_perform(c);
  if (r.erreur) return echec(std::move(*r.erreur));
  if (code == CURLE_WRITE_ERROR && r.tronque) {
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.statut);
    if (tout_statut) return {};
    const std::string n = std::to_string(r.corps_max);
    return echec(Erreur(Refus{"la réponse de " + adresse + " dépasse " + n + " octets",
                              "the answer from " + adresse + " goes past " + n + " bytes"}));
  }
  if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && r.arretee)) {
    return echec(Erreur(curl_easy_strerror(code))
                     .contexte(Refus{"requête vers " + adresse, "request to " + adresse}));
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.statut);
  if (r.statut >= 400 && !tout_statut) {
    const std::string s = std::to_string(r.statut);
    return echec(Erreur(Refus{adresse + " a répondu avec le statut HTTP " + s,
                              adresse + " answered with HTTP status " + s}));
  }
  // The last line, when the body does not end with a line feed.
  if (r.lignes != nullptr && !r.arretee && !r.corps.empty()) {
    std::string reste = std::move(r.corps);
    r.corps.clear();
    (void)r.donner_ligne(reste);
    if (r.erreur) return echec(std::move(*r.erreur));
  }
  return {};
}

}  // namespace

Resultat<ReponseClientHttp> ClientHttp::obtenir(const std::string& adresse,
                                                const EntetesHttp& entetes) const {
  Reception r;
  KAVELO_ESSAYER(executer(delais_, arret_, adresse, nullptr, {}, entetes, r));
  return ReponseClientHttp{r.statut, std::move(r.corps)};
}

Resultat<ReponseClientHttp> ClientHttp::poster(const std::string& adresse, std::string_view corps,
                                               std::string_view type_contenu,
                                               const EntetesHttp& entetes) const {
  Reception r;
  KAVELO_ESSAYER(executer(delais_, arret_, adresse, &corps, type_contenu, entetes, r));
  return ReponseClientHttp{r.statut, std::move(r.corps)};
}

Resultat<ReponseClientHttp> ClientHttp::obtenir_brut(const std::string& adresse) const {
  Reception r;
  KAVELO_ESSAYER(executer(delais_, arret_, adresse, nullptr, {}, {}, r, true));
  return ReponseClientHttp{r.statut, std::move(r.corps), r.tronque};
}

Resultat<ReponseClientHttp> ClientHttp::poster_brut(const std::string& adresse,
                                                    std::string_view corps,
                                                    std::string_view type_contenu,
                                                    const EntetesHttp& entetes) const {
  Reception r;
  KAVELO_ESSAYER(executer(delais_, arret_, adresse, &corps, type_contenu, entetes, r, true));
  return ReponseClientHttp{r.statut, std::move(r.corps), r.tronque};
}

Resultat<void> ClientHttp::poster_en_lignes(const std::string& adresse, std::string_view corps,
                                            std::string_view type_contenu,
                                            const EntetesHttp& entetes,
                                            const LecteurLignes& lignes) const {
  Reception r;
  r.lignes = &lignes;
  return executer(delais_, arret_, adresse, &corps, type_contenu, entetes, r);
}


// The shared cache of one agent: connections, TLS sessions and names, each
// behind its own lock as libcurl asks.
struct AgentHttp::Partage {
  CURLSH* partage = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> verrous;

  static void verrouiller(CURL*, curl_lock_data donnee, curl_lock_access, void* p) {
    static_cast<Partage*>(p)->verrous[static_cast<std::size_t>(donnee)].lock();
  }
  static void deverrouiller(CURL*, curl_lock_data donnee, void* p) {
    static_cast<Partage*>(p)->verrous[static_cast<std::size_t>(donnee)].unlock();
  }
};

AgentHttp::AgentHttp(ReglagesAgentHttp reglages) : reglages_(std::move(reglages)), partage_(std::make_unique<Partage>()) {
  initialiser_curl();
  partage_->partage = curl_share_init();
  if (partage_->partage != nullptr) {
    curl_share_setopt(partage_->partage, CURLSHOPT_LOCKFUNC, &Partage::verrouiller);
    curl_share_setopt(partage_->partage, CURLSHOPT_UNLOCKFUNC, &Partage::deverrouiller);
    curl_share_setopt(partage_->partage, CURLSHOPT_USERDATA, partage_.get());
    curl_share_setopt(partage_->partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    curl_share_setopt(partage_->partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(partage_->partage, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  }
}

AgentHttp::~AgentHttp() {
  if (partage_ && partage_->partage != nullptr) curl_share_cleanup(partage_->partage);
}

namespace {

struct ReceptionFlux {
  CURL* curl = nullptr;
  const RecepteurFluxHttp* recepteur = nullptr;
  long statut = 0;
  bool statut_donne = false;
  bool arrete = false;
  std::optional<Erreur> erreur;

  // The final reply's status, once, before its first byte.
  bool donner_statut() {
    if (statut_donne) return true;
    statut_donne = true;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &statut);
    if (recepteur->statut) {
      if (auto r = recepteur->statut(statut); !r) {
        erreur = std::move(r.error());
        return false;
      }
    }
    return true;
  }
};

std::size_t recevoir_flux(char* donnees, std::size_t taille, std::size_t n, void* p) {
  auto& r = *static_cast<ReceptionFlux*>(p);
  const std::size_t total = taille * n;
  if (!r.donner_statut()) return 0;
  if (r.statut >= 400) return total;  // an error body is not the content
  if (r.recepteur->arreter && r.recepteur->arreter()) {
    r.arrete = true;
    return 0;
  }
  if (r.recepteur->bloc) {
    if (auto b = r.recepteur->bloc({reinterpret_cast<const std::uint8_t*>(donnees), total}); !b) {
      r.erreur = std::move(b.error());
      return 0;
    }
  }
  return total;
}

int surveiller_flux(void* p, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& r = *static_cast<ReceptionFlux*>(p);
  if (r.recepteur->arreter && r.recepteur->arreter()) {
    r.arrete = true;
    return 1;
  }
  return 0;
}

}  // namespace

Resultat<long> AgentHttp::obtenir_flux(const std::string& adresse, const EntetesHttp& entetes,
                                       const RecepteurFluxHttp& recepteur) const {
  Curl curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return echec(Erreur(refus_client_indisponible()));
  CURL* c = curl.get();
  ReceptionFlux r;
  r.curl = c;
  r.recepteur = &recepteur;
  ListeEntetes liste(nullptr, curl_slist_free_all);
  for (const auto& [nom, valeur] : entetes) {
    const std::string ligne = nom + ": " + valeur;
    curl_slist* suivante = curl_slist_append(liste.get(), ligne.c_str());
    if (suivante != nullptr) {
      (void)liste.release();
      liste.reset(suivante);
    }
  }
  curl_easy_setopt(c, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  if (liste) curl_easy_setopt(c, CURLOPT_HTTPHEADER, liste.get());
  if (!reglages_.agent_utilisateur.empty()) curl_easy_setopt(c, CURLOPT_USERAGENT, reglages_.agent_utilisateur.c_str());
  if (partage_->partage != nullptr) curl_easy_setopt(c, CURLOPT_SHARE, partage_->partage);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(reglages_.connexion.count()));
  const long lecture_s = std::max<long>(1, static_cast<long>((reglages_.lecture.count() + 999) / 1000));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, lecture_s);
  curl_easy_setopt(c, CURLOPT_BUFFERSIZE, 262144L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  appliquer_autorites(c);
  if (reglages_.redirections > 0) {
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(reglages_.redirections));
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir_flux);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, surveiller_flux);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &r);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(c);
  if (r.erreur) return echec(std::move(*r.erreur));
  if (r.arrete)
    return echec(Erreur(Refus{std::string(kTransfertInterrompu), "transfer interrupted"}));
  if (code != CURLE_OK) return echec(Erreur(curl_easy_strerror(code)));
  // An empty body passes no block: its status is given here.
  if (!r.donner_statut()) return echec(std::move(*r.erreur));
  if (r.statut >= 400) {
    const std::string s = std::to_string(r.statut);
    return echec(Erreur(Refus{"statut HTTP " + s, "HTTP status " + s}));
  }
  return r.statut;
}

}  // namespace kavelo::plateforme
