#include "poste_radio/reponses_base.hpp"

#include <system_error>

namespace kavelo::moteur::poste_radio {

bool FileReponsesBase::deposer(std::function<void()> travail) {
  std::unique_lock verrou(verrou_);
  if (ferme_) return false;
  // A thread is idle only if no job already waits for it.
  const std::size_t libres = actifs_ - occupes_;
  if (libres <= attente_.size() && actifs_ < kReponsesSimultanees) {
    try {
      fils_.emplace_back([this] { travailler(); });
    } catch (const std::system_error&) {
      if (actifs_ == 0) return false;  // no thread to run it, now or later
    }
    if (fils_.size() > actifs_) ++actifs_;
  }
  if (attente_.size() >= kQuestionsEnAttente) return false;
  attente_.push_back(std::move(travail));
  fin_.notify_one();
  return true;
}

void FileReponsesBase::travailler() {
  std::unique_lock verrou(verrou_);
  for (;;) {
    fin_.wait(verrou, [this] { return ferme_ || !attente_.empty(); });
    if (ferme_) return;
    auto travail = std::move(attente_.front());
    attente_.pop_front();
    ++occupes_;
    verrou.unlock();
    travail();
    travail = nullptr;  // its inputs go before the next one starts
    verrou.lock();
    --occupes_;
  }
}

void FileReponsesBase::fermer() {
  std::vector<std::thread> fils;
  {
    std::lock_guard verrou(verrou_);
    ferme_ = true;
    attente_.clear();
    fils = std::move(fils_);
    fils_.clear();
    fin_.notify_all();
  }
  for (auto& f : fils) {
    if (f.joinable()) f.join();
  }
}

std::size_t FileReponsesBase::en_cours() const {
  std::lock_guard verrou(verrou_);
  return occupes_ + attente_.size();
}

}  // namespace kavelo::moteur::poste_radio
