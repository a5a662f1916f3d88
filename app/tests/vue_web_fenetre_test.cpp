// The web view's own storage in the real window under Xvfb: after a ticked
// step of a decision sheet, a logbook entry with its author and a first-aid
// log entry, made through the page as a user makes them, no file under
// vue-web/ of the data root holds their texts or keys, while the household
// file does. A mark the test puts in web storage itself is found there, so
// the scan reads what the web view writes. The breadcrumb trail's session
// key, written as the map writes it, never reaches the disk: the web view
// keeps session storage in memory. Run by CTest through xvfb-run.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/schema_foyer.hpp"
#include "base/sql.hpp"
#include "coquille_gtk.hpp"
#include "dossier_temporaire.hpp"
#include "noyau/contexte.hpp"
#include "noyau/etats.hpp"
#include "noyau/lib.hpp"
#include "page_integree.hpp"

namespace kavelo::app {
namespace {

namespace fs = std::filesystem;

// The same constant is typed into the page, through the script argument `note`, and later searched
// for on disk. Its "é" takes two bytes in UTF-8 (C3 A9) and becomes E9 00 in UTF-16, so a search
// for one form alone would miss a copy kept in the other.
constexpr const char* kNote = "Niveau relevé au portail nord";
// Typed into the author field of the logbook entry. The value and the key prefix under which an
// author would be kept are searched for separately at the end of the test.
constexpr const char* kAuteur = "Maryvonne-Essai";
// Written to localStorage before the reload. It must be found on disk at the end; otherwise the
// searches that expect nothing would also pass on a folder the web view never wrote to.
constexpr const char* kTemoin = "TEMOIN-VUE-WEB";
// Put in web storage after the three actions: once it is on disk, what the
// page wrote before it is too.
constexpr const char* kTemoinFin = "TEMOIN-FIN-VUE-WEB";
// The name of a breadcrumb trail being recorded, in the page's session storage.
constexpr const char* kTemoinAriane = "TEMOIN-ARIANE-SESSION";

// Before the page is reloaded: what an opened household keeps in web
// storage, the witness mark, and a running operation.
constexpr const char* kPreparer = R"(
  localStorage.setItem('tembra.avertissement-lu', 'oui');
  localStorage.setItem('essai.temoin', temoin);
  const r = await fetch('ipc://localhost/demarrer_operation', {
    method: 'POST', headers: {'Content-Type': 'application/json'}, body: JSON.stringify({scenario: 'inondation'}),
  });
  if (!r.ok) throw new Error('demarrer_operation: ' + r.status + ' ' + await r.text());
  window.essaiAvantRechargement = true;
  setTimeout(() => location.reload(), 0);
  return 'ok';
)";

// True only in a new document: kPreparer sets the flag on the old window object, and a reload
// drops it. The old page is also 'complete', so readyState alone would let the actions start in a
// page about to go away. String() turns the answer into text, which pret_lu compares with "true".
constexpr const char* kPret = R"(
  return String(window.essaiAvantRechargement === undefined && document.readyState === 'complete');
)";

// The three actions, through the page's own controls, in either language.
constexpr const char* kActions = R"(
  // Named in the answer when the whole run does not end in time.
  let etape = 'start';
  const debut = Date.now();
  // The launch screen's classes as they change, to tell a screen that never
  // left its first phase from one whose fade never ended.
  const lancementVu = [];
  const noterLancement = () => {
    const l = document.querySelector('.ecran-lancement');
    const etat = l ? l.className : 'gone';
    if (lancementVu.at(-1)?.[1] !== etat) lancementVu.push([Date.now() - debut, etat]);
  };
  noterLancement();
  const observateur = new MutationObserver(noterLancement);
  observateur.observe(document.body, {subtree: true, childList: true, attributes: true, attributeFilter: ['class']});
  // Whether the page's event loop still runs its tasks, for a failure's report.
  const boucle = async () => {
    const delai = (ms) => new Promise((r) => setTimeout(() => r('late'), ms));
    const message = new Promise((r) => {
      const c = new MessageChannel();
      c.port1.onmessage = () => r('ran');
      c.port2.postMessage(0);
    });
    const t0 = Date.now();
    const minuterie = await Promise.race([new Promise((r) => setTimeout(() => r('ran'), 0)), delai(2000)]);
    return 'timer ' + minuterie + ' in ' + (Date.now() - t0) + ' ms, message ' + await Promise.race([message, delai(2000)]);
  };
  const etatPage = () => 'visibility ' + document.visibilityState + ', launch screen (ms, classes): ' +
    JSON.stringify(lancementVu) + '; page: ' + document.body.innerText.slice(0, 400);
  const attendre = async (quoi, f) => {
    etape = quoi;
    const fin = Date.now() + 60000;
    for (let tours = 1; ; tours++) {
      const v = f();
      if (v) return v;
      if (Date.now() > fin) throw new Error('not seen: ' + quoi + ' after ' + tours + ' looks; ' + await boucle() + ', ' + etatPage());
      await new Promise((r) => setTimeout(r, 20));
    }
  };
  const boutons = (racine = document) => [...racine.querySelectorAll('button')];
  const nav = () => document.querySelector('nav[aria-label="Navigation principale"], nav[aria-label="Main navigation"]');
  const ecran = async (motif, classe) => {
    const b = await attendre('nav ' + motif, () => nav() && boutons(nav()).find((x) => motif.test(x.textContent.trim())));
    b.click();
    return attendre(classe, () => document.querySelector(classe));
  };
  const champ = (libelles) => {
    const l = [...document.querySelectorAll('label')].find((x) => libelles.includes(x.textContent.trim()));
    return l && document.getElementById(l.htmlFor);
  };
  const saisir = (el, valeur) => {
    const proto = el instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
    Object.getOwnPropertyDescriptor(proto, 'value').set.call(el, valeur);
    el.dispatchEvent(new Event('input', {bubbles: true}));
  };
  const memoire = async (args) => {
    const arret = new AbortController();
    const minuterie = setTimeout(() => arret.abort(), 20000);
    try {
      const r = await fetch('ipc://localhost/lire_memoire_page', {
        method: 'POST', headers: {'Content-Type': 'application/json'}, body: JSON.stringify(args), signal: arret.signal,
      });
      return await r.text();
    } finally {
      clearTimeout(minuterie);
    }
  };
  const deroulement = async () => {
    // The lock gate: a new household chooses its code first.
    const porte = await attendre('gate', () => document.querySelector('.ecran-verrou[data-ecran], .cadre'));
    const genre = porte.getAttribute('data-ecran');
    if (genre !== null) {
      const formulaire = document.querySelector(genre === 'code-obligatoire' ? '[data-ecran="code-obligatoire"] form' : '[data-ecran="verrou"] form.verrou-code');
      for (const c of formulaire.querySelectorAll('input[type="password"]')) saisir(c, 'phare-de-sein-29');
      formulaire.requestSubmit();
      await attendre('frame after the code', () => document.querySelector('.cadre'));
    }
    await attendre('start', () => document.querySelector('.ecran-lancement, .cadre, .ecran-verrou'));
    const lancement = document.querySelector('.ecran-lancement');
    if (lancement) lancement.click();
    await attendre('launch screen gone', () => !document.querySelector('.ecran-lancement'));
    observateur.disconnect();
    const entrer = await attendre('entry', () => nav() || boutons().find((b) => ['Entrer en opérations', 'Enter operations'].includes(b.textContent.trim())));
    if (entrer instanceof HTMLButtonElement) entrer.click();

    // A ticked basic action of the running operation.
    const consignes = await ecran(/^(Consignes|Guidance)/, '.ecran-consignes');
    const case_ = await attendre('checkbox', () => consignes.querySelector('.liste-cochee input[type=checkbox], .liste-cochee [role=checkbox]'));
    case_.click();
    etape = 'tick stored';
    const coche = await (async () => {
      const fin = Date.now() + 60000;
      for (;;) {
        const lu = await memoire({prefixe: 'tembra.reflexes.'}) + await memoire({prefixe: 'tembra.decision.'});
        if (lu.includes('inondation')) return lu;
        if (Date.now() > fin) throw new Error('tick not stored: ' + lu);
        await new Promise((r) => setTimeout(r, 50));
      }
    })();

    // A logbook entry with its author.
    await ecran(/^(Carnet de bord|Logbook)/, '.ecran-carnet');
    const texte = await attendre('entry field', () => champ(['Entrée', 'Entry']));
    saisir(texte, note);
    saisir(champ(['Auteur', 'Author']), auteur);
    texte.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', ctrlKey: true, bubbles: true}));
    await attendre('logbook entry shown', () => [...document.querySelectorAll('.entree-carnet .texte-entree')].some((e) => e.textContent.includes(note)));

    // A first-aid log entry.
    await ecran(/^(Premiers secours|First aid)/, '.ecran-secours');
    const carte = await attendre('first-aid card', () => [...document.querySelectorAll('.secours-carte')].find((c) => c.querySelector('.secours-carte-titre')?.textContent.trim() === 'Saignement abondant'));
    carte.click();
    await attendre('first-aid log line', () => document.querySelectorAll('.secours-journal li').length > 0);
    etape = 'first-aid log stored';
    const fin = Date.now() + 60000;
    for (;;) {
      const journal = await memoire({cle: 'kavelo.premiers-secours.journal'});
      if (journal.includes('Saignement abondant')) break;
      if (Date.now() > fin) throw new Error('first-aid log not stored: ' + journal);
      await new Promise((r) => setTimeout(r, 50));
    }
    sessionStorage.setItem('kavelo.filAriane.v1', JSON.stringify({
      points: [{coord: [2.351234, 48.856789], altM: 35, leMs: Date.now()}], dureeActiveMs: 1000, debutSessionMs: Date.now(),
      enPause: false, enregistre: false, idElement: null, nom: temoinAriane, notes: '',
    }));
    localStorage.setItem('essai.temoin-fin', temoinFin);
    return 'ok ' + coche.length;
  };
  let limite;
  const bloque = new Promise((_, refus) => {
    limite = setTimeout(() => refus(new Error('stuck at: ' + etape + '; ' + etatPage())), 200000);
  });
  try {
    return await Promise.race([deroulement(), bloque]);
  } finally {
    clearTimeout(limite);
  }
)";

// State handed as user data to each timer and script callback. It lives on the test's stack and
// its address is passed around, so it must outlast the window's main loop. One stage starts the
// next, in this order: find the page, prepare it, wait for the reload, run the actions, wait for
// the disk.
struct Essai {
  // Null until attendre_page finds the loaded page. The pointer is borrowed: no reference is
  // taken, so it is to be used only while the window lives.
  WebKitWebView* vue = nullptr;
  // Must be set before the main loop runs, because attendre_disque scans this folder from inside
  // it.
  fs::path vue_web;
  // One answer for each finished stage: index 0 from kPreparer, index 1 from kActions. Readiness
  // answers are not kept, so a size of 2 means that both scripts came to an end, well or badly.
  std::vector<std::string> reponses;
  // Where the run is, named in the failure when it never ends.
  std::string etape = "waiting for the page";
  // When the readiness question in flight was asked (0: none in flight).
  gint64 question_posee = 0;
  // Set once, when the actions start. It stops the readiness timer and makes pret_lu drop a second
  // "true", so the actions cannot run twice.
  bool actions_lancees = false;
};

// Declared ahead of its definition because attendre_disque needs it.
std::vector<std::string> fichiers_contenant(const fs::path& dossier, std::string_view texte);

// What WebKit's processes under this one are doing: their state, where
// they wait and the web process's main stack, for a run that never ended.
std::string etat_processus_webkit() {
  // Each process adds a line that begins with a newline, so the report can be appended straight to
  // `etape`. It stays empty when no process matches.
  std::string rapport;
  std::error_code ec;
  // The error_code forms end the walk instead of throwing when /proc cannot be read further;
  // processes come and go while it is being listed.
  for (fs::directory_iterator it("/proc", ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string pid = it->path().filename().string();
    // Only all-digit names in /proc are processes; entries such as "meminfo" are skipped.
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream f(it->path() / "stat");
    std::string stat;
    std::getline(f, stat);
    // The process name sits in parentheses and may itself hold spaces or parentheses, hence the
    // first '(' and the last ')'. From "812 (a) b) S 800" the name read is "a) b".
    const auto ouvre = stat.find('('), ferme = stat.rfind(')');
    if (ouvre == std::string::npos || ferme == std::string::npos) continue;
    const std::string nom = stat.substr(ouvre + 1, ferme - ouvre - 1);
    std::vector<std::string> champs;
    std::string champ;
    // Skips ") " and splits the rest on spaces. The third field of the stat line becomes
    // champs[0], the state; champs[1] is the parent's pid, and champs[11] and champs[12] are the
    // user and system CPU ticks.
    for (std::istringstream reste(stat.substr(ferme + 2)); reste >> champ;) champs.push_back(champ);
    // The size is tested before champs[1] is read, and 13 fields are needed to reach champs[12].
    // Only direct children of this process are reported, which leaves out WebKit processes
    // belonging to other programs on the machine.
    if (!nom.starts_with("WebKit") || champs.size() < 13 || champs[1] != std::to_string(::getpid())) continue;
    std::ifstream w(it->path() / "wchan");
    std::string attente;
    std::getline(w, attente);
    rapport += "\n" + nom + " " + pid + ": state " + champs[0] + ", waits in " + attente + ", " +
               champs[11] + "+" + champs[12] + " ticks";
    // The kernel cuts process names to 15 characters, so the web process shows up without its
    // final "s". Spelling the name in full here would never match.
    if (nom == "WebKitWebProces" && fs::exists("/usr/bin/gdb")) {
      // `pid` holds digits only, by the check above, so it needs no quoting in the shell command.
      // `timeout` bounds a debugger that hangs, and grep keeps just the stack frames, at most 40,
      // of thread 1.
      const std::string commande =
          "timeout 60 /usr/bin/gdb -batch -p " + pid + " -ex 'thread apply 1 bt 40' 2>/dev/null | grep '^#'";
      // If the command cannot be started, the report simply goes without a stack. A frame longer
      // than the buffer comes out as several lines.
      if (std::FILE* p = ::popen(commande.c_str(), "r")) {
        char ligne[512];
        while (std::fgets(ligne, sizeof ligne, p) != nullptr) {
          std::string l = ligne;
          if (l.ends_with('\n')) l.pop_back();
          rapport += "\n  " + l;
        }
        ::pclose(p);
      }
    }
  }
  return rapport;
}

// Starts a script in the page and returns at once; `suite` receives the answer later on the main
// loop, with `essai` as its data. WebKit runs the text as the body of an async function, which is
// why the scripts can use `await` and `return` at their top level. Every script gets the same five
// arguments as named variables, whether it reads them or not.
void appeler(Essai* essai, const char* script, GAsyncReadyCallback suite) {
  GVariantBuilder args;
  g_variant_builder_init(&args, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&args, "{sv}", "temoin", g_variant_new_string(kTemoin));
  g_variant_builder_add(&args, "{sv}", "temoinFin", g_variant_new_string(kTemoinFin));
  g_variant_builder_add(&args, "{sv}", "temoinAriane", g_variant_new_string(kTemoinAriane));
  g_variant_builder_add(&args, "{sv}", "note", g_variant_new_string(kNote));
  g_variant_builder_add(&args, "{sv}", "auteur", g_variant_new_string(kAuteur));
  // The length -1 means the script ends at its null byte. The call takes over the floating variant
  // made by the builder, so nothing is freed here. The null world name runs the script in the
  // page's own world, where it shares `window` with the page.
  webkit_web_view_call_async_javascript_function(essai->vue, script, -1, g_variant_builder_end(&args), nullptr,
                                                 nullptr, nullptr, suite, essai);
}

// Turns a finished call into text. A script that threw, or a call that failed, yields a message
// starting with "échec : ", which can equal neither "ok" nor "true" nor start with "ok ", so
// callers test the text alone.
std::string resultat(GObject* source, GAsyncResult* r) {
  GError* erreur = nullptr;
  JSCValue* valeur = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source), r, &erreur);
  if (valeur == nullptr) {
    std::string m = std::string("échec : ") + (erreur ? erreur->message : "?");
    if (erreur) g_error_free(erreur);
    return m;
  }
  // The string is allocated for the caller: it is copied, then released with g_free, and the
  // value's own reference is dropped after it.
  char* texte = jsc_value_to_string(valeur);
  std::string s = texte;
  g_free(texte);
  g_object_unref(valeur);
  return s;
}

// Ends the run once the web view has written the end mark to disk.
gboolean attendre_disque(gpointer donnees) {
  auto* essai = static_cast<Essai*>(donnees);
  // Storage is written some time after setItem returns, so the folder is scanned again at each
  // tick. A folder that does not exist yet counts as "not found". There is no limit here; the
  // 280-second timer in the test ends a wait that lasts too long.
  if (fichiers_contenant(essai->vue_web, kTemoinFin).empty()) return G_SOURCE_CONTINUE;
  gtk_main_quit();
  return G_SOURCE_REMOVE;
}

void actions_finies(GObject* source, GAsyncResult* r, gpointer donnees) {
  auto* essai = static_cast<Essai*>(donnees);
  // Kept before it is judged, so that a failure message reaches the test's assertions too.
  essai->reponses.push_back(resultat(source, r));
  // The space matters: the actions answer "ok " followed by a length, for instance "ok 412". Any
  // other text ends the run without waiting for an end mark that was never written.
  if (!essai->reponses.back().starts_with("ok ")) {
    gtk_main_quit();
    return;
  }
  essai->etape = "the end mark reaching the disk";
  g_timeout_add(100, attendre_disque, essai);
}

void pret_lu(GObject* source, GAsyncResult* r, gpointer donnees) {
  auto* essai = static_cast<Essai*>(donnees);
  // Cleared whatever the answer, so that after a "false" the next tick of attendre_rechargement
  // can ask again.
  essai->question_posee = 0;
  // A question repeated after five seconds may bring two "true" answers; the second stops here.
  if (resultat(source, r) != "true" || essai->actions_lancees) return;
  essai->actions_lancees = true;
  essai->etape = "the page's actions";
  appeler(essai, kActions, actions_finies);
}

// Asks whether the reloaded page is there until it is. A question asked as
// the old page went away may never be answered: it is asked again after a while.
gboolean attendre_rechargement(gpointer donnees) {
  auto* essai = static_cast<Essai*>(donnees);
  if (essai->actions_lancees) return G_SOURCE_REMOVE;
  if (webkit_web_view_is_loading(essai->vue)) return G_SOURCE_CONTINUE;
  const gint64 maintenant = g_get_monotonic_time();
  // The clock counts microseconds, so the wait is 5,000,000 units. A question asked at 10 s holds
  // back the ticks before 15 s, and the first tick from then on asks again.
  if (essai->question_posee != 0 && maintenant - essai->question_posee < 5 * G_USEC_PER_SEC) return G_SOURCE_CONTINUE;
  essai->question_posee = maintenant;
  appeler(essai, kPret, pret_lu);
  // The timer stays on even after asking, since the answer may be "false" or never come. It is
  // removed at the first tick after the actions have started.
  return G_SOURCE_CONTINUE;
}

void prepare(GObject* source, GAsyncResult* r, gpointer donnees) {
  auto* essai = static_cast<Essai*>(donnees);
  const std::string s = resultat(source, r);
  essai->reponses.push_back(s);
  // The script answers "ok" before the page goes away, because it defers its reload with
  // setTimeout. On a failure the run ends with a single answer, which the test's size check then
  // prints.
  if (s != "ok") {
    gtk_main_quit();
    return;
  }
  essai->etape = "the reloaded page";
  g_timeout_add(50, attendre_rechargement, essai);
}

gboolean attendre_page(gpointer donnees) {
  auto* essai = static_cast<Essai*>(donnees);
  GList* fenetres = gtk_window_list_toplevels();
  for (GList* l = fenetres; l != nullptr && essai->vue == nullptr; l = l->next) {
    GtkWidget* enfant = gtk_bin_get_child(GTK_BIN(l->data));
    if (enfant != nullptr && WEBKIT_IS_WEB_VIEW(enfant)) {
      WebKitWebView* vue = WEBKIT_WEB_VIEW(enfant);
      const char* uri = webkit_web_view_get_uri(vue);
      if (!webkit_web_view_is_loading(vue) && uri != nullptr && g_str_has_prefix(uri, "kavelo://localhost"))
        essai->vue = vue;
    }
  }
  // The list belongs to the caller, the windows in it do not, so only the list is freed.
  g_list_free(fenetres);
  if (essai->vue == nullptr) return G_SOURCE_CONTINUE;
  essai->etape = "the page's preparation";
  appeler(essai, kPreparer, prepare);
  return G_SOURCE_REMOVE;
}

// The texts as UTF-8 and as UTF-16 little-endian, the two forms a web
// view's storage writes.
std::vector<std::string> formes(std::string_view texte) {
  std::string utf16;
  // A plain char may be signed: byte C3 would then turn into a huge char32_t and be taken for the
  // start of a three-byte character.
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
  for (std::size_t i = 0; i < texte.size();) {
    // The test's texts stay in the first plane: one, two or three bytes.
    char32_t c = octet(i);
    std::size_t n = 1;
    if (c >= 0xE0) {
      c = ((c & 0x0F) << 12) | ((octet(i + 1) & 0x3F) << 6) | (octet(i + 2) & 0x3F);
      n = 3;
    } else if (c >= 0xC0) {
      // Joins five bits of the first byte with six of the second. For "é", C3 A9 gives 0xC0 | 0x29
      // = 0xE9.
      c = ((c & 0x1F) << 6) | (octet(i + 1) & 0x3F);
      n = 2;
    }
    // Low byte first. "K" gives 4B 00 and "é" gives E9 00, so even a plain ASCII text needs its
    // own UTF-16 search: the zero bytes break up the UTF-8 form.
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
    i += n;
  }
  return {std::string(texte), utf16};
}

// The files under `dossier` that hold one of the forms of `texte`.
std::vector<std::string> fichiers_contenant(const fs::path& dossier, std::string_view texte) {
  std::vector<std::string> trouves;
  std::error_code ec;
  // A missing or unreadable folder gives an empty list, the same result as a folder without the
  // text. The test therefore checks that the folder exists before it trusts an empty list.
  for (fs::recursive_directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    const std::string contenu = test::lire(it->path());
    for (const std::string& f : formes(texte))
      if (contenu.find(f) != std::string::npos) {
        trouves.push_back(it->path().string());
        // A file that holds both forms is listed once.
        break;
      }
  }
  return trouves;
}

// Prepares a household, runs the real window until a callback quits its loop, then scans the web
// view's folder. The checks come after the window has closed, and the marks that must be found are
// checked before the texts that must not be.
TEST(VueWebFenetre, TheHouseholdsOwnValuesLeaveNothingInTheWebViewsStorage) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavelo-sans-bus", 1);
  test::DossierTemporaire racine;
  const fs::path donnees = racine / "donnees";
  // SQLite creates a missing database file but not a missing folder, so the folder has to come
  // first.
  fs::create_directories(donnees / "foyer");
  {
    // A household in clear, as the page's browser tests start from: the
    // program encrypts it at its start.
    auto base = moteur::Base::ouvrir(donnees / "foyer" / "foyer.sqlite");
    // Has to be an assertion that stops the test, since the next line takes the value out of
    // `base`.
    ASSERT_TRUE(base);
    ASSERT_TRUE(moteur::preparer_base_foyer(std::move(*base)));
  }

  // Declared before the shell and the window, so it is destroyed after them; the callbacks hold
  // its address.
  Essai essai;
  essai.vue_web = racine / "vue-web";
  plateforme::Coquille coquille{generer_contexte_shell(page::page_integree(), "")};
  // The registry receives the address of a member of `coquille`. It is set back to null below
  // while `coquille` still exists, so no dangling address stays behind.
  installer_registre_etats(&coquille.etats());
  assembler_coquille(coquille);
  {
    plateforme::HoteFenetre hote;
    hote.preparer(racine.chemin());
    const int statut = hote.executer(
        coquille,
        [&]() -> Resultat<void> {
          // On a failed start the error is returned before any timer is added, so no callback runs
          // for a page that will not come.
          auto pret = preparer_demarrage(coquille, Chemins{racine.chemin(), donnees});
          if (!pret) return pret;
          g_timeout_add(20, attendre_page, &essai);
          // A last resort for the whole run. It is longer than the 200 seconds the actions script
          // allows itself, so a script stuck in the page normally gets to name its own step first.
          // The remaining 80 seconds cover loading, the reload and the wait for the disk.
          g_timeout_add_seconds(
              280,
              +[](gpointer donnees) -> gboolean {
                auto* e = static_cast<Essai*>(donnees);
                // The view is tested for null first, because this timer also fires when no page
                // was ever found.
                e->etape += e->vue != nullptr && !webkit_web_view_get_is_web_process_responsive(e->vue)
                                ? " (the web process does not answer)"
                                : " (the web process answers)";
                // Gathered before the loop is told to quit, while the web processes are still
                // there to be examined.
                e->etape += etat_processus_webkit();
                gtk_main_quit();
                return G_SOURCE_REMOVE;
              },
              &essai);
          return {};
        },
        [&]() { arreter_services(coquille); });
    EXPECT_EQ(statut, 0);
  }
  installer_registre_etats(nullptr);

  // Stops the test unless both answers are there, since the lines below read indexes 0 and 1. With
  // only one answer, the message gives the stage reached and that last answer.
  ASSERT_EQ(essai.reponses.size(), 2u) << "stopped at " << essai.etape << ": "
                                       << (essai.reponses.empty() ? "" : essai.reponses.back());
  EXPECT_EQ(essai.reponses[0], "ok");
  EXPECT_TRUE(essai.reponses[1].starts_with("ok ")) << essai.reponses[1];

  const fs::path& vue_web = essai.vue_web;
  // Without this check, a wrong or renamed folder would make the searches below come back empty
  // and look like success.
  ASSERT_TRUE(fs::exists(vue_web));
  EXPECT_FALSE(fichiers_contenant(vue_web, kTemoin).empty()) << "the witness mark is not found under vue-web/";
  EXPECT_FALSE(fichiers_contenant(vue_web, kTemoinFin).empty()) << "the end mark never reached the disk";
  // Key names are searched as well as values, because a key alone would show that something was
  // stored. "tembra.reflexes." and "tembra.decision." are prefixes and match whatever follows
  // them. "2.351234" is the longitude of the trail's point, which JSON.stringify writes with the
  // same digits.
  for (const std::string_view texte : {std::string_view(kNote), std::string_view(kAuteur),
                                       std::string_view("Saignement abondant"),
                                       std::string_view("kavelo.premiers-secours.journal"),
                                       std::string_view("tembra.reflexes."), std::string_view("tembra.decision."),
                                       std::string_view("tembra.carnet.auteur"), std::string_view(kTemoinAriane),
                                       std::string_view("kavelo.filAriane.v1"), std::string_view("2.351234")}) {
    // Compared with an empty list, not tested with empty(), so that a failure prints the paths of
    // the files that hold the text. The loop goes on after a failure and reports each text found.
    EXPECT_EQ(fichiers_contenant(vue_web, texte), std::vector<std::string>{}) << texte;
  }
}

}  // namespace
}  // namespace kavelo::app
