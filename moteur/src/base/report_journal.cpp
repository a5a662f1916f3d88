#include "base/report_journal.hpp"

#include <sqlite3.h>

#include <optional>
#include <utility>

#include "demarrage_fil.hpp"

namespace kavelo::moteur {

ReportJournal::ReportJournal(Base& ecrivain, OuvreurReport ouvrir, std::mutex* libre)
    : ecrivain_(ecrivain.brut()), ouvrir_(std::move(ouvrir)), libre_(libre) {
  // A thread the system refuses leaves SQLite's automatic copy in place,
  // made by the commits themselves: slower saves, nothing lost.
  auto fil = demarrer_fil<std::jthread>("report du journal", [this](std::stop_token arret) { copier_au_besoin(arret); });
  if (!fil) return;
  fil_ = std::move(*fil);
  // Replaces SQLite's automatic copy, which is itself a commit hook.
  sqlite3_wal_hook(ecrivain_, &ReportJournal::apres_commit, this);
}

ReportJournal::~ReportJournal() {
  sqlite3_wal_autocheckpoint(ecrivain_, kPagesAvantReport);
  fil_.request_stop();
  if (fil_.joinable()) fil_.join();
}

ReportJournal::Suite ReportJournal::decider(int pages) {
  std::lock_guard verrou(mutex_);
  if (pages < pages_precedentes_) ++generation_;
  pages_precedentes_ = pages;
  ++commits_;
  if (pages < kPagesAvantReport) {
    copiees_ = 0;
    return Suite::Rien;
  }
  if (sur_ecrivain_) return Suite::CopierIci;
  // The log's bound: past it the commit copies whatever is left, once a copy
  // under way is done, as SQLite would, so that the log never grows without
  // end however slow the thread is.
  if (pages >= kPagesAuPlus + kPagesAvantReport) {
    copiees_ = 0;
    return Suite::CopierIci;
  }
  if (en_cours_) return Suite::Rien;  // a later commit sees what it did
  const int reste = pages - copiees_;
  if (pages < kPagesAuPlus) {
    // The thread copies each threshold's worth, and what is left in the
    // next quiet spell: no save pays for the copy.
    if (reste < kPagesAvantReport) return Suite::Rien;
  } else if (copiees_ > 0 && reste <= kPagesRattrapees) {
    // Saves that never pause: the commit copies the little the thread left,
    // so that the log starts again at the next save.
    copiees_ = 0;
    return Suite::CopierIci;
  }
  demande_ = true;
  return Suite::Demander;
}

bool ReportJournal::reste_a_copier() const {
  return pages_precedentes_ >= kPagesAvantReport && copiees_ < pages_precedentes_;
}

int ReportJournal::apres_commit(void* soi, sqlite3* base, const char* nom, int pages) {
  auto* report = static_cast<ReportJournal*>(soi);
  switch (report->decider(pages)) {
    case Suite::Rien:
      break;
    case Suite::Demander:
      report->reveil_.notify_one();
      break;
    case Suite::CopierIci: {
      // Two copies at once: the second would give up.
      std::unique_lock verrou(report->mutex_);
      report->copie_finie_.wait(verrou, [&] { return !report->en_cours_; });
    }
      // A copy that fails is tried again at the next commit, as SQLite's own.
      (void)sqlite3_wal_checkpoint(base, nom);
      break;
  }
  return SQLITE_OK;
}

void ReportJournal::copier_au_besoin(std::stop_token arret) {
  std::optional<Base> base;
  for (;;) {
    std::uint64_t generation = 0;
    {
      std::unique_lock verrou(mutex_);
      // A commit's request, or, with pages of the log left to copy, a spell
      // without commits: copied then, they let the next save start the log
      // again. A copy that gained nothing (a read holds its snapshot) is
      // tried again less often.
      for (;;) {
        if (arret.stop_requested()) return;
        if (demande_) break;
        if (!reste_a_copier()) {
          if (!reveil_.wait(verrou, arret, [&] { return demande_; })) return;
          continue;
        }
        const std::uint64_t vus = commits_;
        reveil_.wait_for(verrou, arret, progres_ ? kCalme : 50 * kCalme, [&] { return demande_; });
        if (!demande_ && commits_ == vus && reste_a_copier()) break;
      }
      demande_ = false;
      en_cours_ = true;
      generation = generation_;
    }
    if (!base) {
      auto ouverte = ouvrir_();
      // Each copy syncs the log before and the file after, whatever the
      // build's default.
      if (ouverte && ouverte->executer("PRAGMA synchronous = FULL")) {
        base = std::move(*ouverte);
      } else {
        std::lock_guard verrou(mutex_);
        en_cours_ = false;
        sur_ecrivain_ = true;
        copie_finie_.notify_all();
        return;
      }
    }
    copier(*base, generation);
    if (libre_ != nullptr) finir_entre_deux_sauvegardes(*base, arret);
  }
}

void ReportJournal::copier(Base& base, std::uint64_t generation) {
  // Passive: it never takes the writer's lock nor waits for a read. What a
  // read's snapshot still needs is left for a later copy, as SQLite's own
  // automatic copy leaves it.
  int log = 0, copiees = 0;
  const int rc =
      sqlite3_wal_checkpoint_v2(base.brut(), "main", SQLITE_CHECKPOINT_PASSIVE, &log, &copiees);
  std::lock_guard verrou(mutex_);
  en_cours_ = false;
  const int avant = copiees_;
  copiees_ = rc == SQLITE_OK && generation == generation_ ? copiees : 0;
  progres_ = copiees_ > avant;
  copie_finie_.notify_all();
}

void ReportJournal::finir_entre_deux_sauvegardes(Base& base, std::stop_token arret) {
  // How often the writer is looked at: saves that follow one another leave
  // it idle for a few milliseconds at a time.
  constexpr std::chrono::milliseconds kRegard{1};
  for (;;) {
    std::uint64_t generation = 0;
    {
      std::unique_lock verrou(mutex_);
      if (arret.stop_requested() || demande_ || !progres_) return;
      // Copied whole already, or the log started again meanwhile.
      if (copiees_ == 0 || copiees_ >= pages_precedentes_) return;
      if (pages_precedentes_ - copiees_ >= kPagesAvantReport) return;
      // A shorter log may go on growing: no save waits for this copy, which
      // syncs the file.
      if (pages_precedentes_ < kPagesFinisAuRepos) return;
      generation = generation_;
    }
    {
      // Held, no save can commit: the copy reaches the log's end, unless a
      // read still needs older pages.
      std::unique_lock ecrivain(*libre_, std::try_to_lock);
      if (ecrivain.owns_lock()) {
        {
          std::lock_guard verrou(mutex_);
          if (generation != generation_) return;
          en_cours_ = true;
        }
        copier(base, generation);
        return;
      }
    }
    std::unique_lock verrou(mutex_);
    reveil_.wait_for(verrou, arret, kRegard, [&] { return demande_; });
  }
}

}  // namespace kavelo::moteur
