#include "coquille_gtk.hpp"

#include <algorithm>

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "url.hpp"

namespace kavelo::plateforme {

namespace {

// ---------------------------------------------------------------- file bodies

// A GInputStream over one piece of an open file, read as WebKit asks.
struct FluxFichier {
  GInputStream parent;
  CorpsFichier* corps;
  std::uint64_t position;
};
struct FluxFichierClass {
  GInputStreamClass parent_class;
};

G_DEFINE_TYPE(FluxFichier, flux_fichier, G_TYPE_INPUT_STREAM)

gssize flux_fichier_lire(GInputStream* flux, void* tampon, gsize taille, GCancellable*, GError** erreur) {
  auto* f = reinterpret_cast<FluxFichier*>(flux);
  const long n = lire_morceau(*f->corps, f->position, static_cast<std::uint8_t*>(tampon), taille);
  if (n < 0) {
    g_set_error_literal(erreur, G_IO_ERROR, G_IO_ERROR_FAILED, "lecture du fichier interrompue");
    return -1;
  }
  f->position += static_cast<std::uint64_t>(n);
  return n;
}

void flux_fichier_finaliser(GObject* objet) {
  delete reinterpret_cast<FluxFichier*>(objet)->corps;
  G_OBJECT_CLASS(flux_fichier_parent_class)->finalize(objet);
}

void flux_fichier_class_init(FluxFichierClass* classe) {
  G_INPUT_STREAM_CLASS(classe)->read_fn = flux_fichier_lire;
  G_OBJECT_CLASS(classe)->finalize = flux_fichier_finaliser;
}

void flux_fichier_init(FluxFichier* f) {
  f->corps = nullptr;
  f->position = 0;
}

GInputStream* nouveau_flux(std::variant<Octets, CorpsFichier> corps) {
  if (auto* octets = std::get_if<Octets>(&corps)) {
    GBytes* b = g_bytes_new(octets->data(), octets->size());
    GInputStream* s = g_memory_input_stream_new_from_bytes(b);
    g_bytes_unref(b);
    return s;
  }
  auto* f = static_cast<FluxFichier*>(g_object_new(flux_fichier_get_type(), nullptr));
  f->corps = new CorpsFichier(std::get<CorpsFichier>(std::move(corps)));
  return G_INPUT_STREAM(f);
}

// ---------------------------------------------------------------- main thread

// Runs `f` on the main loop's thread (at once when already there).
template <class F>
void sur_fil_principal(F f) {
  auto* boite = new F(std::move(f));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer d) -> gboolean {
        (*static_cast<F*>(d))();
        return G_SOURCE_REMOVE;
      },
      boite, [](gpointer d) { delete static_cast<F*>(d); });
}

Entetes lire_entetes(SoupMessageHeaders* entetes) {
  Entetes resultat;
  if (entetes == nullptr) return resultat;
  SoupMessageHeadersIter it;
  soup_message_headers_iter_init(&it, entetes);
  const char* nom;
  const char* valeur;
  while (soup_message_headers_iter_next(&it, &nom, &valeur)) {
    std::string n(nom);
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    resultat.emplace_back(std::move(n), valeur);
  }
  return resultat;
}

// The body, within the limits the bridge keeps as well.
CorpsRecu lire_corps(GInputStream* flux, const std::optional<std::filesystem::path>& depot, bool brut) {
  if (flux == nullptr) return {};
  return lire_corps_borne(
      [flux](std::uint8_t* tampon, std::size_t taille) {
        return static_cast<long>(g_input_stream_read(flux, tampon, taille, nullptr, nullptr));
      },
      depot, brut);
}

void terminer(WebKitURISchemeRequest* requete, int statut, const Entetes& entetes,
              std::variant<Octets, CorpsFichier> corps) {
  std::uint64_t taille = 0;
  if (const auto* o = std::get_if<Octets>(&corps)) taille = o->size();
  if (const auto* f = std::get_if<CorpsFichier>(&corps)) taille = f->longueur;
  GInputStream* flux = nouveau_flux(std::move(corps));
  WebKitURISchemeResponse* reponse = webkit_uri_scheme_response_new(flux, static_cast<gint64>(taille));
  const char* raison = statut == 200 ? "OK" : statut == 206 ? "Partial Content" : statut == 400 ? "Bad Request"
                       : statut == 403 ? "Forbidden" : statut == 404 ? "Not Found"
                       : statut == 413 ? "Content Too Large" : "Error";
  webkit_uri_scheme_response_set_status(reponse, static_cast<guint>(statut), raison);
  SoupMessageHeaders* h = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The bridge's rule for header values: none taken from a file or an archive
  // can add a header of its own.
  for (const auto& [nom, valeur] : entetes_sures(entetes)) {
    if (g_ascii_strcasecmp(nom.c_str(), "Content-Type") == 0) {
      webkit_uri_scheme_response_set_content_type(reponse, valeur.c_str());
    }
    soup_message_headers_append(h, nom.c_str(), valeur.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(reponse, h);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(requete, reponse);
  g_object_unref(reponse);
  g_object_unref(flux);
}

// ---------------------------------------------------------------- the page

class AppelantFenetre : public Appelant, public std::enable_shared_from_this<AppelantFenetre> {
 public:
  std::string_view fenetre() const override { return label_; }
  bool page_locale() const override { return true; }
  void livrer_rappel(std::uint64_t rappel, std::string donnee) override {
    std::string script =
        "window.__KAVELO__&&window.__KAVELO__.rappel(" + std::to_string(rappel) + "," + donnee + ")";
    sur_fil_principal([moi = shared_from_this(), script = std::move(script)] {
      if (moi->vue_ == nullptr) return;
      webkit_web_view_evaluate_javascript(moi->vue_, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                          nullptr, nullptr, nullptr, nullptr);
    });
  }

  std::string label_;
  WebKitWebView* vue_ = nullptr;  // main thread only
};

struct Fenetre {
  Coquille* coquille;
  std::shared_ptr<AppelantFenetre> appelant;
};

bool meme_origine(const char* uri) {
  const std::size_t n = std::strlen(kOriginePage);
  return std::strncmp(uri, kOriginePage, n) == 0 && (uri[n] == '\0' || uri[n] == '/');
}

void servir_page(WebKitURISchemeRequest* requete, gpointer donnees) {
  auto* f = static_cast<Fenetre*>(donnees);
  const char* chemin = webkit_uri_scheme_request_get_path(requete);
  ReponseSchema r = f->coquille->servir_page(decoder_pourcent(chemin ? chemin : "/"));
  terminer(requete, r.statut, r.entetes, std::move(r.corps));
}

void servir_ipc(WebKitURISchemeRequest* requete, gpointer donnees) {
  auto* f = static_cast<Fenetre*>(donnees);
  Entetes entetes = lire_entetes(webkit_uri_scheme_request_get_http_headers(requete));
  const char* methode = webkit_uri_scheme_request_get_http_method(requete);
  const char* chemin = webkit_uri_scheme_request_get_path(requete);
  const std::string* type = trouver_entete(entetes, "content-type");
  const bool brut = type != nullptr && type->starts_with("application/octet-stream");
  // Only what belongs to GTK is taken here; the body is read, and the call
  // runs, off the main loop, which only carries the answer back.
  GInputStream* corps = webkit_uri_scheme_request_get_http_body(requete);
  // Let go of whether the body is read or, refused from its head, not.
  std::shared_ptr<GInputStream> flux(corps != nullptr ? G_INPUT_STREAM(g_object_ref(corps)) : nullptr,
                                     [](GInputStream* s) {
                                       if (s != nullptr) g_object_unref(s);
                                     });
  g_object_ref(requete);
  appeler_ipc_hors_boucle(
      *f->coquille, kOriginePage, methode ? methode : "", chemin ? chemin : "", std::move(entetes),
      [flux = std::move(flux), depot = f->coquille->dossier_depot(nom_commande_ipc(chemin ? chemin : "")),
       brut]() mutable {
        CorpsRecu lu = lire_corps(flux.get(), depot, brut);
        flux.reset();
        return lu;
      },
      f->appelant,
      [requete](int statut, Entetes e, Octets octets) {
        sur_fil_principal([requete, statut, e = std::move(e), octets = std::move(octets)]() mutable {
          terminer(requete, statut, e, std::move(octets));
          g_object_unref(requete);
        });
      });
}

struct Schema {
  const GestionnaireSchema* gestionnaire;
};

void servir_schema(WebKitURISchemeRequest* requete, gpointer donnees) {
  const auto* s = static_cast<Schema*>(donnees);
  RequeteSchema rs;
  const char* methode = webkit_uri_scheme_request_get_http_method(requete);
  rs.methode = methode ? methode : "GET";
  const char* chemin = webkit_uri_scheme_request_get_path(requete);
  rs.chemin = chemin ? chemin : "/";
  rs.entetes = lire_entetes(webkit_uri_scheme_request_get_http_headers(requete));
  g_object_ref(requete);
  (*s->gestionnaire)(std::move(rs), [requete](ReponseSchema r) {
    sur_fil_principal([requete, r = std::move(r)]() mutable {
      terminer(requete, r.statut, r.entetes, std::move(r.corps));
      g_object_unref(requete);
    });
  });
}

gboolean decider(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    if (uri != nullptr && meme_origine(uri)) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }
  return FALSE;
}

GtkWidget* refuser_fenetre(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean fermer_sur_signal(gpointer fenetre) {
  gtk_window_close(GTK_WINDOW(fenetre));
  return G_SOURCE_CONTINUE;
}

// "fr_FR.UTF-8" as "fr-FR"; the C and POSIX locales name no language.
std::vector<std::string> langues_preferees() {
  std::vector<std::string> langues;
  for (const gchar* const* n = g_get_language_names(); n && *n; ++n) {
    std::string l(*n);
    if (l == "C" || l == "POSIX" || l.find('.') != std::string::npos || l.find('@') != std::string::npos) continue;
    std::replace(l.begin(), l.end(), '_', '-');
    if (std::find(langues.begin(), langues.end(), l) == langues.end()) langues.push_back(l);
  }
  return langues;
}

}  // namespace

Resultat<void> FenetreGtk::exclure_des_captures(bool actif) {
  if (actif) return echec(refus_exclusion_captures());
  return {};
}

Resultat<void> FenetreGtk::definir_zoom(double facteur) {
  sur_fil_principal([moi = shared_from_this(), facteur] {
    if (moi->vue_ == nullptr) {
      moi->zoom_en_attente_ = facteur;
      return;
    }
    webkit_web_view_set_zoom_level(WEBKIT_WEB_VIEW(moi->vue_), facteur);
  });
  return {};
}

std::optional<double> FenetreGtk::zoom_affiche() const {
  if (vue_ == nullptr) return std::nullopt;
  return webkit_web_view_get_zoom_level(WEBKIT_WEB_VIEW(vue_));
}

void FenetreGtk::attacher_vue(void* vue) {
  vue_ = vue;
  if (vue_ != nullptr && zoom_en_attente_) webkit_web_view_set_zoom_level(WEBKIT_WEB_VIEW(vue_), *zoom_en_attente_);
  zoom_en_attente_.reset();
}

int HoteFenetre::executer(Coquille& coquille, const std::function<Resultat<void>()>& mise_en_place,
                          const std::function<void()>& a_la_sortie) {
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "démarrage de Kavelo: pas d'affichage disponible\n");
    return 1;
  }
  const auto& config = coquille.contexte().fenetre;
  // Known before the set-up, whose threads (the capture masking) reach it.
  auto fenetre_application = std::make_shared<FenetreGtk>(config.label);
  coquille.ajouter_fenetre(fenetre_application);
  if (auto pret = mise_en_place(); !pret) {
    std::fprintf(stderr, "démarrage de Kavelo: %s\n", pret.error().texte().c_str());
    coquille.retirer_fenetre(fenetre_application.get());
    return 1;
  }
  Fenetre f{&coquille, std::make_shared<AppelantFenetre>()};
  f.appelant->label_ = config.label;

  const std::string donnees = (stockage_ / "donnees").string();
  const std::string cache = (stockage_ / "cache").string();
  WebKitWebsiteDataManager* gestionnaire = webkit_website_data_manager_new(
      "base-data-directory", donnees.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* contexte = webkit_web_context_new_with_website_data_manager(gestionnaire);
  // The page's system language follows the user's language settings even
  // when the C library has no locale for them.
  const std::vector<std::string> langues = langues_preferees();
  std::vector<const char*> noms;
  for (const auto& l : langues) noms.push_back(l.c_str());
  noms.push_back(nullptr);
  if (!langues.empty()) webkit_web_context_set_preferred_languages(contexte, noms.data());
  WebKitSecurityManager* securite = webkit_web_context_get_security_manager(contexte);

  webkit_web_context_register_uri_scheme(contexte, "kavelo", servir_page, &f, nullptr);
  webkit_web_context_register_uri_scheme(contexte, "ipc", servir_ipc, &f, nullptr);
  std::vector<std::unique_ptr<Schema>> schemas;
  for (const auto& nom : coquille.schemas()) {
    schemas.push_back(std::make_unique<Schema>(Schema{coquille.schema(nom)}));
    webkit_web_context_register_uri_scheme(contexte, nom.c_str(), servir_schema, schemas.back().get(), nullptr);
  }
  for (const char* nom : {"kavelo", "ipc"}) {
    webkit_security_manager_register_uri_scheme_as_secure(securite, nom);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, nom);
  }
  for (const auto& nom : coquille.schemas()) {
    webkit_security_manager_register_uri_scheme_as_secure(securite, nom.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(securite, nom.c_str());
  }

  GtkWidget* vue = webkit_web_view_new_with_context(contexte);
  WebKitSettings* reglages = webkit_web_view_get_settings(WEBKIT_WEB_VIEW(vue));
  webkit_settings_set_javascript_can_open_windows_automatically(reglages, FALSE);
  webkit_settings_set_enable_developer_extras(reglages, FALSE);
  // The page's console goes to standard output, where a failing start shows.
  webkit_settings_set_enable_write_console_messages_to_stdout(reglages, TRUE);
  g_signal_connect(vue, "decide-policy", G_CALLBACK(decider), nullptr);
  g_signal_connect(vue, "create", G_CALLBACK(refuser_fenetre), nullptr);
  f.appelant->vue_ = WEBKIT_WEB_VIEW(vue);
  fenetre_application->attacher_vue(vue);

  GtkWidget* fenetre = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(fenetre), config.titre.c_str());
  gtk_window_set_default_size(GTK_WINDOW(fenetre), config.largeur, config.hauteur);
  GdkGeometry limites{};
  limites.min_width = config.largeur_min;
  limites.min_height = config.hauteur_min;
  gtk_window_set_geometry_hints(GTK_WINDOW(fenetre), nullptr, &limites, GDK_HINT_MIN_SIZE);
  gtk_container_add(GTK_CONTAINER(fenetre), vue);
  g_signal_connect(fenetre, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);
  const guint terme = g_unix_signal_add(SIGTERM, fermer_sur_signal, fenetre);
  const guint interruption = g_unix_signal_add(SIGINT, fermer_sur_signal, fenetre);

  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(vue), "kavelo://localhost/");
  gtk_widget_show_all(fenetre);
  gtk_main();

  f.appelant->vue_ = nullptr;
  fenetre_application->attacher_vue(nullptr);
  coquille.retirer_fenetre(fenetre_application.get());
  g_source_remove(terme);
  g_source_remove(interruption);
  a_la_sortie();
  g_object_unref(contexte);
  g_object_unref(gestionnaire);
  return 0;
}

}  // namespace kavelo::plateforme
