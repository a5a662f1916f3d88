#include "entrees_audio.hpp"

#include <pulse/pulseaudio.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <string_view>
#include <utility>

namespace kavelo::plateforme {

namespace {

using namespace std::chrono_literals;

// The server's description of samples: format, rate and channels.
using FormatSon = pa_sample_spec;

// A server that accepts the connection and then stays silent must not hang
// a command or the wipe.
constexpr auto kDelaiServeur = 5s;
// Small fragments: the level follows the voice, and a stop loses little.
constexpr pa_usec_t kFragmentUs = 20'000;

std::string format_court(pa_sample_format_t f) {
  switch (f) {
    case PA_SAMPLE_S16LE:
    case PA_SAMPLE_S16BE: return "i16";
    case PA_SAMPLE_S32LE:
    case PA_SAMPLE_S32BE: return "i32";
    case PA_SAMPLE_FLOAT32LE:
    case PA_SAMPLE_FLOAT32BE: return "f32";
    case PA_SAMPLE_U8: return "u8";
    case PA_SAMPLE_S24LE:
    case PA_SAMPLE_S24BE:
    case PA_SAMPLE_S24_32LE:
    case PA_SAMPLE_S24_32BE: return "i24";
    default: {
      const char* nom = pa_sample_format_to_string(f);
      return nom != nullptr ? nom : "inconnu";
    }
  }
}

std::optional<pa_sample_format_t> format_natif(const std::string& court) {
  if (court == "i16") return PA_SAMPLE_S16NE;
  if (court == "i32") return PA_SAMPLE_S32NE;
  if (court == "f32") return PA_SAMPLE_FLOAT32NE;
  if (court == "u8") return PA_SAMPLE_U8;
  if (court == "i24") return PA_SAMPLE_S24NE;
  return std::nullopt;
}

// One connection to the server on a threaded main loop of its own.
struct Connexion {
  pa_threaded_mainloop* boucle = nullptr;
  pa_context* contexte = nullptr;
  bool lancee = false;
  // Told when the server goes away while a stream runs (loop thread).
  std::function<void(const std::string&)> sur_panne;

  Connexion() = default;
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;
  ~Connexion() { fermer(); }

  std::string derniere_erreur() const { return pa_strerror(pa_context_errno(contexte)); }

  void fermer() {
    if (lancee) {
      pa_threaded_mainloop_lock(boucle);
      sur_panne = nullptr;
      if (contexte != nullptr) pa_context_disconnect(contexte);
      pa_threaded_mainloop_unlock(boucle);
      pa_threaded_mainloop_stop(boucle);
      lancee = false;
    }
    if (contexte != nullptr) pa_context_unref(contexte);
    contexte = nullptr;
    if (boucle != nullptr) pa_threaded_mainloop_free(boucle);
    boucle = nullptr;
  }

  // With the loop's lock held: waits until `fini` holds or the delay passes.
  template <class F>
  bool attendre(F fini) {
    if (fini()) return true;
    struct Reveil {
      pa_threaded_mainloop* boucle;
      bool passe = false;
    } reveil{boucle};
    pa_time_event* minuterie = pa_context_rttime_new(
        contexte, pa_rtclock_now() + std::chrono::duration_cast<std::chrono::microseconds>(kDelaiServeur).count(),
        [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* u) {
          auto* r = static_cast<Reveil*>(u);
          r->passe = true;
          pa_threaded_mainloop_signal(r->boucle, 0);
        },
        &reveil);
    while (!fini() && !reveil.passe) pa_threaded_mainloop_wait(boucle);
    if (minuterie != nullptr) pa_threaded_mainloop_get_api(boucle)->time_free(minuterie);
    return fini();
  }

  // With the lock held: waits for an operation started by the caller.
  bool terminer(pa_operation* op) {
    if (op == nullptr) return false;
    const bool fini = attendre([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; });
    if (!fini) pa_operation_cancel(op);
    pa_operation_unref(op);
    return fini;
  }
};

// Unlocks on every way out of a scope.
struct Verrou {
  pa_threaded_mainloop* boucle;
  explicit Verrou(pa_threaded_mainloop* b) : boucle(b) { pa_threaded_mainloop_lock(boucle); }
  ~Verrou() { pa_threaded_mainloop_unlock(boucle); }
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;
};

Resultat<std::unique_ptr<Connexion>> connecter() {
  auto c = std::make_unique<Connexion>();
  c->boucle = pa_threaded_mainloop_new();
  if (c->boucle == nullptr) return echec(Erreur("serveur de son : boucle impossible à créer"));
  c->contexte = pa_context_new(pa_threaded_mainloop_get_api(c->boucle), "Kavelo");
  if (c->contexte == nullptr) return echec(Erreur("serveur de son : contexte impossible à créer"));
  pa_context_set_state_callback(
      c->contexte,
      [](pa_context* ctx, void* u) {
        auto* cx = static_cast<Connexion*>(u);
        const pa_context_state_t etat = pa_context_get_state(ctx);
        if ((etat == PA_CONTEXT_FAILED || etat == PA_CONTEXT_TERMINATED) && cx->sur_panne)
          cx->sur_panne(pa_strerror(pa_context_errno(ctx)));
        pa_threaded_mainloop_signal(cx->boucle, 0);
      },
      c.get());
  if (pa_threaded_mainloop_start(c->boucle) < 0) return echec(Erreur("serveur de son : boucle impossible à lancer"));
  c->lancee = true;
  Verrou verrou(c->boucle);
  if (pa_context_connect(c->contexte, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    return echec(Erreur("serveur de son injoignable : " + c->derniere_erreur()));
  pa_context_state_t etat = PA_CONTEXT_UNCONNECTED;
  c->attendre([&] {
    etat = pa_context_get_state(c->contexte);
    return etat == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(etat);
  });
  if (etat != PA_CONTEXT_READY) {
    const std::string texte = etat == PA_CONTEXT_FAILED ? c->derniere_erreur() : "pas de réponse";
    return echec(Erreur("serveur de son injoignable : " + texte));
  }
  return c;
}

struct InfoSource {
  bool trouvee = false;
  bool moniteur = false;
  EntreeAudio entree;
  FormatSon format_son{};
  pa_threaded_mainloop* boucle = nullptr;
};

EntreeAudio entree_de(const pa_source_info& i) {
  return {i.name != nullptr ? i.name : "", i.description != nullptr ? i.description : (i.name ? i.name : "")};
}

// With the lock held: one source by its server name.
Resultat<InfoSource> lire_source(Connexion& c, const std::string& nom) {
  InfoSource info;
  info.boucle = c.boucle;
  pa_operation* op = pa_context_get_source_info_by_name(
      c.contexte, nom.c_str(),
      [](pa_context*, const pa_source_info* i, int eol, void* u) {
        auto* r = static_cast<InfoSource*>(u);
        if (eol == 0 && i != nullptr) {
          r->trouvee = true;
          r->moniteur = i->monitor_of_sink != PA_INVALID_INDEX;
          r->entree = entree_de(*i);
          r->format_son = i->sample_spec;
        }
        pa_threaded_mainloop_signal(r->boucle, 0);
      },
      &info);
  if (!c.terminer(op)) return echec(Erreur("serveur de son : " + c.derniere_erreur()));
  return info;
}

}  // namespace

Resultat<std::vector<EntreeAudio>> lister_entrees_audio() {
  std::unique_ptr<Connexion> c;
  KAVELO_LIRE(c, connecter());
  struct Liste {
    std::vector<EntreeAudio> entrees;
    bool erreur = false;
    pa_threaded_mainloop* boucle;
  } liste{{}, false, c->boucle};
  Verrou verrou(c->boucle);
  pa_operation* op = pa_context_get_source_info_list(
      c->contexte,
      [](pa_context*, const pa_source_info* i, int eol, void* u) {
        auto* l = static_cast<Liste*>(u);
        if (eol < 0) l->erreur = true;
        if (eol == 0 && i != nullptr && i->monitor_of_sink == PA_INVALID_INDEX) l->entrees.push_back(entree_de(*i));
        pa_threaded_mainloop_signal(l->boucle, 0);
      },
      &liste);
  if (!c->terminer(op) || liste.erreur) return echec(Erreur("serveur de son : " + c->derniere_erreur()));
  return std::move(liste.entrees);
}

std::optional<EntreeAudio> entree_audio_par_defaut() {
  auto c = connecter();
  if (!c) return std::nullopt;
  Connexion& cx = **c;
  struct Serveur {
    std::string source;
    pa_threaded_mainloop* boucle;
  } serveur{{}, cx.boucle};
  Verrou verrou(cx.boucle);
  pa_operation* op = pa_context_get_server_info(
      cx.contexte,
      [](pa_context*, const pa_server_info* i, void* u) {
        auto* s = static_cast<Serveur*>(u);
        if (i != nullptr && i->default_source_name != nullptr) s->source = i->default_source_name;
        pa_threaded_mainloop_signal(s->boucle, 0);
      },
      &serveur);
  if (!cx.terminer(op) || serveur.source.empty()) return std::nullopt;
  auto info = lire_source(cx, serveur.source);
  // A monitor of an output is what the server falls back to without a
  // microphone: recording it would capture the machine's own sound.
  if (!info || !info->trouvee || info->moniteur) return std::nullopt;
  return info->entree;
}

Resultat<ConfigurationAudio> configuration_entree(const EntreeAudio& entree) {
  std::unique_ptr<Connexion> c;
  KAVELO_LIRE(c, connecter());
  Verrou verrou(c->boucle);
  InfoSource info;
  KAVELO_LIRE(info, lire_source(*c, entree.nom));
  if (!info.trouvee) return echec(Erreur("serveur de son : entrée « " + entree.description + " » disparue"));
  return ConfigurationAudio{info.format_son.channels, info.format_son.rate, format_court(info.format_son.format)};
}

bool sortie_audio_presente(const std::filesystem::path& cartes) {
  auto c = connecter();
  if (!c) {
    // A card's line starts with its number: " 0 [PCH            ]: HDA-Intel - …".
    std::ifstream liste(cartes);
    std::string ligne;
    while (std::getline(liste, ligne)) {
      const auto debut = ligne.find_first_not_of(' ');
      if (debut != std::string::npos && std::isdigit(static_cast<unsigned char>(ligne[debut])) != 0) return true;
    }
    return false;
  }
  struct Sorties {
    bool reelle = false;
    bool erreur = false;
    pa_threaded_mainloop* boucle;
  } sorties{false, false, (*c)->boucle};
  Verrou verrou((*c)->boucle);
  pa_operation* op = pa_context_get_sink_info_list(
      (*c)->contexte,
      [](pa_context*, const pa_sink_info* i, int eol, void* u) {
        auto* s = static_cast<Sorties*>(u);
        if (eol < 0) s->erreur = true;
        if (eol == 0 && i != nullptr && i->name != nullptr && std::string_view(i->name) != "auto_null")
          s->reelle = true;
        pa_threaded_mainloop_signal(s->boucle, 0);
      },
      &sorties);
  // A server that cannot list its outputs may still play: no reason to refuse.
  if (!(*c)->terminer(op) || sorties.erreur) return true;
  return sorties.reelle;
}

struct FluxAudio::Interne {
  std::unique_ptr<Connexion> connexion;
  pa_stream* flux = nullptr;
  std::string source;
  FormatSon format_son{};
  Donnees donnees;
  Incident incident;
  bool en_marche = false;

  ~Interne() {
    if (flux != nullptr) {
      {
        Verrou verrou(connexion->boucle);
        pa_stream_set_read_callback(flux, nullptr, nullptr);
        pa_stream_set_state_callback(flux, nullptr, nullptr);
        pa_stream_disconnect(flux);
        pa_stream_unref(flux);
      }
      flux = nullptr;
    }
    // Stopping the loop joins its thread: no callback runs after this.
    if (connexion) connexion->fermer();
  }
};

FluxAudio::FluxAudio(std::unique_ptr<Interne> interne) : interne_(std::move(interne)) {}
FluxAudio::~FluxAudio() = default;

Resultat<std::unique_ptr<FluxAudio>> FluxAudio::construire(const EntreeAudio& entree,
                                                           const ConfigurationAudio& configuration,
                                                           Donnees donnees, Incident incident) {
  const auto format = format_natif(configuration.format);
  if (!format) return echec(Erreur("serveur de son : format " + configuration.format + " inconnu"));
  auto in = std::make_unique<Interne>();
  in->source = entree.nom;
  in->donnees = std::move(donnees);
  in->incident = std::move(incident);
  KAVELO_LIRE(in->connexion, connecter());
  in->format_son = FormatSon{*format, configuration.taux,
                             static_cast<std::uint8_t>(configuration.canaux == 0 ? 1 : configuration.canaux)};
  if (pa_sample_format_valid(in->format_son.format) == 0 || pa_sample_rate_valid(in->format_son.rate) == 0 ||
      pa_channels_valid(in->format_son.channels) == 0)
    return echec(Erreur("serveur de son : configuration refusée (" + std::to_string(configuration.canaux) +
                        " canaux, " + std::to_string(configuration.taux) + " Hz)"));
  Verrou verrou(in->connexion->boucle);
  pa_channel_map carte;
  pa_channel_map_init_extend(&carte, in->format_son.channels, PA_CHANNEL_MAP_DEFAULT);
  in->flux = pa_stream_new(in->connexion->contexte, "Kavelo", &in->format_son, &carte);
  if (in->flux == nullptr) return echec(Erreur("serveur de son : " + in->connexion->derniere_erreur()));
  Interne* brut = in.get();
  pa_stream_set_state_callback(
      in->flux,
      [](pa_stream* s, void* u) {
        auto* i = static_cast<Interne*>(u);
        if (i->en_marche && pa_stream_get_state(s) == PA_STREAM_FAILED && i->incident)
          i->incident(i->connexion->derniere_erreur());
        pa_threaded_mainloop_signal(i->connexion->boucle, 0);
      },
      brut);
  pa_stream_set_read_callback(
      in->flux,
      [](pa_stream* s, std::size_t, void* u) {
        auto* i = static_cast<Interne*>(u);
        while (pa_stream_readable_size(s) > 0) {
          const void* octets = nullptr;
          std::size_t taille = 0;
          if (pa_stream_peek(s, &octets, &taille) < 0) {
            if (i->incident) i->incident(i->connexion->derniere_erreur());
            return;
          }
          if (taille == 0) return;
          // A hole in the stream carries no samples.
          if (octets != nullptr && i->donnees) i->donnees({static_cast<const std::byte*>(octets), taille});
          pa_stream_drop(s);
        }
      },
      brut);
  in->connexion->sur_panne = [brut](const std::string& texte) {
    if (brut->en_marche && brut->incident) brut->incident(texte);
  };
  return std::unique_ptr<FluxAudio>(new FluxAudio(std::move(in)));
}

Resultat<void> FluxAudio::demarrer() {
  Interne& in = *interne_;
  Verrou verrou(in.connexion->boucle);
  pa_buffer_attr attributs;
  attributs.maxlength = static_cast<std::uint32_t>(-1);
  attributs.tlength = static_cast<std::uint32_t>(-1);
  attributs.prebuf = static_cast<std::uint32_t>(-1);
  attributs.minreq = static_cast<std::uint32_t>(-1);
  attributs.fragsize = static_cast<std::uint32_t>(pa_usec_to_bytes(kFragmentUs, &in.format_son));
  if (pa_stream_connect_record(in.flux, in.source.c_str(), &attributs,
                               static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE)) < 0)
    return echec(Erreur(in.connexion->derniere_erreur()));
  pa_stream_state_t etat = PA_STREAM_UNCONNECTED;
  in.connexion->attendre([&] {
    etat = pa_stream_get_state(in.flux);
    return etat == PA_STREAM_READY || !PA_STREAM_IS_GOOD(etat);
  });
  if (etat != PA_STREAM_READY)
    return echec(Erreur(etat == PA_STREAM_CREATING ? std::string("pas de réponse du serveur de son")
                                                   : in.connexion->derniere_erreur()));
  in.en_marche = true;
  return {};
}

}  // namespace kavelo::plateforme
