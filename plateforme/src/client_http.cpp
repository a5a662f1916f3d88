#include "client_http.hpp"

#include <curl/curl.h>

#include <memory>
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

}  // namespace

Resultat<ReponseClientHttp> poster(const std::string& adresse, std::string_view corps,
                                   std::string_view type_contenu, std::chrono::seconds delai,
                                   std::stop_token arret) {
  initialiser_curl();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return echec(Erreur("client HTTP indisponible"));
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
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, recevoir);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &reponse.corps);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, progression);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &arret);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  const CURLcode code = curl_easy_perform(c);
  if (code != CURLE_OK) return echec(Erreur(curl_easy_strerror(code)).contexte("envoi vers " + adresse));
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reponse.statut);
  return reponse;
}

}  // namespace kavelo::plateforme
