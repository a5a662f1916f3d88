#!/usr/bin/env python3
"""Writes the built-in law texts (one TOML document per jurisdiction) from
the source entries of a set (scripts/lois-uk/sources.json,
scripts/lois-us/sources.json).

Every provision is quoted word for word from the dated official copy named
beside it (a line "[…]" marks an omitted passage), since the answers say that
Kavelo quotes the law; the summary of a sheet is our own wording. Each entry
must say where and when it was consulted (`source`: publisher, address, date
consulted), and an absence or an agency must carry its official address. An
entry without them is refused, and nothing is written. The United Kingdom's
texts come from legislation.gov.uk under the Open Government Licence v3.0.

    python3 scripts/lois/generer.py uk     # or us
"""
import datetime
import json
import pathlib
import sys

RACINE = pathlib.Path(__file__).resolve().parent.parent
ORDRE = {
    "uk": ["uk", "EAW", "ENG", "WLS", "SCT", "NIR"],
    "us": ["federal"],  # then the states, in code order (from the sources)
}
LIEU = {"uk": "Royaume-Uni", "us": "États-Unis"}


def refuser(message):
    sys.exit("lois : " + message)


def chaine(valeur):
    return json.dumps(valeur, ensure_ascii=False)


def litterale(texte):
    if "'''" in texte:
        refuser("un texte contient ''' : " + texte[:40])
    return "'''\n" + texte.strip("\n") + "\n'''"


def date(texte, ou):
    try:
        datetime.date.fromisoformat(texte)
    except (TypeError, ValueError):
        refuser(f"{ou} : date invalide « {texte} »")
    if len(texte) != 10:
        refuser(f"{ou} : date invalide « {texte} »")
    return texte


def source(entree, ou):
    s = entree.get("source")
    if not isinstance(s, dict) or not all(s.get(k) for k in ("editeur", "url", "consulte_le")):
        refuser(f"{ou} : source manquante (editeur, url, consulte_le)")
    if not s["url"].startswith("https://"):
        refuser(f"{ou} : adresse de source hors https")
    date(s["consulte_le"], ou)
    return s


def ecrire(nom, j):
    lignes = []
    cites = sorted({a["reference"] for f in j.get("fiches", []) for a in f["articles"]})
    lignes.append(f"# Kavelo : textes de loi, {LIEU[jeu]}, juridiction {j['juridiction']} ({j['nom']}), "
                  f"écrits par scripts/lois/generer.py depuis scripts/lois-{jeu}/sources.json.")
    lignes.append("# Textes officiels cités : " + ("; ".join(cites) if cites else "aucun pour l'instant")
                  + " (chaque disposition citée mot pour mot, avec son adresse officielle et ses dates).")
    if jeu == "uk":
        lignes.append("# Contains public sector information licensed under the Open Government Licence v3.0"
                      " (legislation.gov.uk).")
    lignes.append("# Information, pas un conseil juridique : vérifier auprès de l'autorité nommée.")
    lignes.append(f"juridiction = {chaine(j['juridiction'])}")
    lignes.append(f"nom = {chaine(j['nom'])}")
    for cle, a in sorted(j.get("agences", {}).items()):
        ou = f"{nom}, agence {cle}"
        if not a.get("nom") or not str(a.get("url", "")).startswith("https://"):
            refuser(f"{ou} : nom ou adresse https manquant")
        source(a, ou)
        lignes += ["", f"[agences.{cle}]", f"nom = {chaine(a['nom'])}", f"url = {chaine(a['url'])}"]
    for a in j.get("absents", []):
        ou = f"{nom}, absence {a.get('theme')}"
        if not a.get("motif") or not a.get("adresses"):
            refuser(f"{ou} : motif ou adresse officielle manquant")
        source(a, ou)
        lignes += ["", "[[absents]]", f"theme = {chaine(a['theme'])}", f"motif = {chaine(a['motif'])}",
                   f"adresses = {chaine(a['adresses'])}"]
    for f in j.get("fiches", []):
        ou = f"{nom}, fiche {f.get('theme')}"
        if not f.get("articles"):
            refuser(f"{ou} : aucun article cité")
        lignes += ["", "[[fiches]]", f"theme = {chaine(f['theme'])}", f"statut = {chaine(f['statut'])}",
                   f"resume = {chaine(f['resume'])}"]
        for a in f["articles"]:
            s = source(a, f"{ou}, {a.get('reference')}")
            if a["url"] != s["url"]:
                refuser(f"{ou} : l'article ne cite pas la page consultée")
            if jeu == "uk" and not a["url"].startswith("https://www.legislation.gov.uk/"):
                refuser(f"{ou} : une disposition du Royaume-Uni se cite depuis legislation.gov.uk")
            lignes += ["", "[[fiches.articles]]", f"reference = {chaine(a['reference'])}",
                       f"numero = {chaine(a['numero'])}"]
            if a.get("titre"):
                lignes.append(f"titre = {chaine(a['titre'])}")
            lignes += [f"url = {chaine(a['url'])}", f"version = {chaine(date(a['version'], ou))}",
                       f"verifie_le = {chaine(s['consulte_le'])}", f"texte = {litterale(a['texte'])}"]
    (RACINE / f"lois-{jeu}" / "textes" / f"{nom}.toml").write_text("\n".join(lignes) + "\n", encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in ORDRE:
        sys.exit("usage : generer.py uk|us")
    jeu = sys.argv[1]
    sources = json.loads((RACINE / f"lois-{jeu}" / "sources.json").read_text(encoding="utf-8"))
    noms = list(sources) if jeu == "uk" else ["federal"] + sorted(k for k in sources if k != "federal")
    if jeu == "uk" and noms != ORDRE["uk"]:
        refuser("les six textes du Royaume-Uni, dans l'ordre : " + ", ".join(ORDRE["uk"]))
    if jeu == "us" and len(noms) != 52:
        refuser("52 textes attendus pour les États-Unis")
    for nom in noms:
        ecrire(nom, sources[nom])
