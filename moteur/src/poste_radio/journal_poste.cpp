#include "poste_radio/journal_poste.hpp"

#include <chrono>

namespace kavelo::moteur::poste_radio {

namespace {

template <class... F>
struct Surcharge : F... {
  using F::operator()...;
};

std::pair<double, double> degres(std::int32_t latitude, std::int32_t longitude) {
  return {latitude / 10'000'000.0, longitude / 10'000'000.0};
}

PositionRadio position_radio(const std::pair<double, double>& p) {
  return {coordonnee_radio(p.first), coordonnee_radio(p.second), 0, 0, 255};
}

}  // namespace

std::optional<ChampsJournal> journal_depuis_contenu(const ContenuRadio& c) {
  using R = std::optional<ChampsJournal>;
  return std::visit(
      Surcharge{
          [](const contenu::Statut& s) -> R {
            ChampsJournal j{"statut", std::string(libelle_statut(s.code))};
            if (s.position) j.position = degres(s.position->latitude, s.position->longitude);
            return j;
          },
          [](const contenu::Sos& s) -> R {
            ChampsJournal j{"sos", std::string(libelle_statut(s.code))};
            j.position = degres(s.position.latitude, s.position.longitude);
            return j;
          },
          [](const contenu::Texte& t) -> R { return ChampsJournal{"texte", t.texte}; },
          [](const contenu::Question& q) -> R {
            ChampsJournal j{"question", q.texte};
            j.question = q.numero;
            return j;
          },
          [](const contenu::Reponse& r) -> R {
            ChampsJournal j{"reponse", r.texte};
            j.question = r.numero;
            j.reponse = ReponseRadio{r.empreinte_index, r.passages, r.refus};
            return j;
          },
          [](const contenu::TexteDirect& t) -> R {
            ChampsJournal j{"texte", t.texte};
            j.numero = t.numero;
            return j;
          },
          [](const contenu::TexteGroupe& t) -> R {
            ChampsJournal j{"texte", t.texte};
            j.numero = t.numero;
            return j;
          },
          [](const auto&) -> R { return std::nullopt; },
      },
      c);
}

std::uint64_t heure_poste_ms() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

std::optional<MessageRadio> journaliser_message_poste(Poste& poste, std::uint32_t de,
                                                      std::uint32_t vers,
                                                      const ContenuRadio& contenu,
                                                      EtatMessage etat, std::optional<float> snr,
                                                      std::uint64_t (*horloge)()) {
  auto champs = journal_depuis_contenu(contenu);
  if (!champs) return std::nullopt;
  MessageRadio m;
  m.id = nouvel_id_journal(poste, horloge());
  m.le_ms = horloge();
  m.de = de;
  m.vers = vers;
  m.genre = std::string(champs->genre);
  m.texte = std::move(champs->texte);
  m.position = champs->position;
  m.question = champs->question;
  m.numero = champs->numero;
  m.reponse = std::move(champs->reponse);
  m.etat = etat;
  m.lu = etat != EtatMessage::Recu;
  m.snr = snr;
  poste.journal_messages.push_back(m);
  return m;
}

std::optional<ContenuRadio> contenu_depuis_journal(const MessageRadio& m) {
  if (m.genre == "sos") {
    const auto code = code_statut_radio(m.texte);
    if (!code || !m.position) return std::nullopt;
    return contenu::Sos{*code, position_radio(*m.position)};
  }
  if (m.genre == "statut") {
    const auto code = code_statut_radio(m.texte);
    if (!code) return std::nullopt;
    contenu::Statut s{*code, std::nullopt};
    if (m.position) s.position = position_radio(*m.position);
    return s;
  }
  if (m.genre == "texte") {
    if (m.numero) return contenu::TexteGroupe{*m.numero, m.texte};
    return contenu::Texte{m.texte};
  }
  return std::nullopt;
}

std::optional<std::uint8_t> code_statut_radio(std::string_view libelle) {
  for (std::uint8_t code = 1; code <= 10; ++code) {
    if (libelle_statut(code) == libelle) return code;
  }
  return std::nullopt;
}

std::string_view libelle_statut_radio(std::uint8_t code) {
  return libelle_statut(code);
}

std::string tronquer_caracteres_poste(std::string_view texte, std::size_t n) {
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    // A lead byte starts a character; continuation bytes (10xxxxxx) do not.
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) == 0x80) continue;
    if (caracteres == n) return std::string(texte.substr(0, i)) + "…";
    ++caracteres;
  }
  return std::string(texte);
}

}  // namespace kavelo::moteur::poste_radio
