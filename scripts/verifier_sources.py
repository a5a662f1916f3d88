#!/usr/bin/env python3
"""Checks that every source our advice and tables name is an https page of a
public authority of the text's territory, or an official document named with
its edition (no address, the copy it was read through not being a source).

    python3 scripts/verifier_sources.py            # the files held to it
    python3 scripts/verifier_sources.py --hotes    # the hosts used, by kind
    python3 scripts/verifier_sources.py --reste    # the other data files' sources still to review
    python3 scripts/verifier_sources.py --racine DIR   # another tree laid out the same way

Exit status 1 names each faulty source, file and place; 0 otherwise.
"""
import csv
import io
import json
import pathlib
import re
import sys
import urllib.parse

RACINE = pathlib.Path(__file__).resolve().parent.parent

# Authorities by host (the host itself or any host below it), with their kind
# and the territory whose texts they may source.
AUTORITES = {
    # France
    "gouvernement.fr": ("ministry", "fr"),
    "pyrenees-atlantiques.gouv.fr": ("ministry", "fr"),
    "legifrance.gouv.fr": ("legislation", "fr"),
    "sdis06.fr": ("fire service", "fr"),
    "sdis17.fr": ("fire service", "fr"),
    "sdis971.fr": ("fire service", "fr"),
    "sapeurs-pompiers65.fr": ("fire service", "fr"),
    "chu-lyon.fr": ("health service", "fr"),
    "pharmacovigilance-npdc.fr": ("health service", "fr"),
    "croix-rouge.fr": ("Red Cross", "fr"),
    "ameli.fr": ("health service", "fr"),
    "sante.gouv.fr": ("ministry", "fr"),
    # United States
    "api.fda.gov": ("public agency", "us"),
    "fda.gov": ("public agency", "us"),
    "nlm.nih.gov": ("public agency", "us"),
    "redcross.org": ("Red Cross", "us"),
    # United Kingdom
    "legislation.gov.uk": ("legislation", "uk"),
    "nhs.uk": ("health service", "uk"),
    "gov.uk": ("ministry", "uk"),
    "redcross.org.uk": ("Red Cross", "uk"),
}

# An official document named instead of the copy it was read through.
CLES_DOCUMENT = ("editeur", "titre", "edition", "consulte_le")


def autorite(adresse):
    """(kind, territory) of an address's host, or None."""
    hote = urllib.parse.urlsplit(adresse).hostname or ""
    for cle, valeur in AUTORITES.items():
        if hote == cle or hote.endswith("." + cle):
            return valeur
    return None


def verifier_adresse(adresse, territoire, ou, fautes, hotes):
    if not adresse.startswith("https://"):
        fautes.append(f"{ou} : « {adresse} » n'est pas une page https")
        return
    a = autorite(adresse)
    if a is None:
        fautes.append(f"{ou} : « {adresse} » n'est pas la page d'une autorité connue")
    elif a[1] != territoire:
        fautes.append(f"{ou} : « {adresse} » est une autorité d'un autre territoire ({a[1]})")
    else:
        hotes.setdefault(urllib.parse.urlsplit(adresse).hostname, a[0])


def verifier_source_publique(s, territoire, ou, fautes, hotes):
    adresse = s.get("adresse")
    if adresse:
        if s.get("edition"):
            fautes.append(f"{ou} : une page et un document nommé à la fois")
        verifier_adresse(adresse, territoire, ou, fautes, hotes)
    elif not all(s.get(k) for k in CLES_DOCUMENT):
        fautes.append(f"{ou} : un document nommé donne {', '.join(CLES_DOCUMENT)}")


def premiers_secours(fautes, hotes):
    chemin = "moteur/src/preparation/premiers_secours.json"
    racine = json.loads((RACINE / chemin).read_text(encoding="utf-8"))

    def parcourir(o, lieu):
        if isinstance(o, dict):
            if "source_publique" in o:
                verifier_source_publique(o["source_publique"], "fr", f"{chemin} {lieu}", fautes, hotes)
            texte = o.get("texte")
            if isinstance(texte, str) and texte.endswith("…"):
                fautes.append(f"{chemin} {lieu} : texte coupé")
            for k, v in o.items():
                if k != "source_publique":
                    parcourir(v, f"{lieu}/{k}")
        elif isinstance(o, list):
            for i, v in enumerate(o):
                parcourir(v, f"{lieu}[{i}]")

    parcourir(racine, "")


def correspondances_us(fautes, hotes):
    chemin = "moteur/donnees/medicaments/correspondances_us.csv"
    lignes = csv.DictReader(io.StringIO((RACINE / chemin).read_text(encoding="utf-8")))
    for ligne in lignes:
        ou = f"{chemin} {ligne['generique_us']}"
        if ligne["delivrance"] == "a-verifier":
            if ligne["source"] or ligne["date_verification"] or ligne["rxcui"] or ligne["marques_us"]:
                fautes.append(f"{ou} : une ligne à vérifier ne prétend rien")
            continue
        if not ligne["source"] or not re.fullmatch(r"\d{4}-\d\d-\d\d", ligne["date_verification"]):
            fautes.append(f"{ou} : une ligne vérifiée nomme sa source et sa date")
            continue
        for morceau in ligne["source"].split("|"):
            adresses = re.findall(r"https?://\S+", morceau)
            if adresses:
                for a in adresses:
                    verifier_adresse(a, "us", ou, fautes, hotes)
            elif not re.search(r"\d{4}-\d\d-\d\d", morceau):
                fautes.append(f"{ou} : « {morceau.strip()} » n'est ni une page ni un document nommé avec sa date")


def substances(fautes, hotes):
    chemin = "moteur/donnees/doses/substances.csv"
    for ligne in csv.DictReader(io.StringIO((RACINE / chemin).read_text(encoding="utf-8"))):
        ou = f"{chemin} {ligne['substance']}"
        if not (ligne["source"] or ligne["date_verification"] or ligne["rxcui"]):
            continue
        adresses = re.findall(r"https?://\S+", ligne["source"])
        if not adresses or not re.fullmatch(r"\d{4}-\d\d-\d\d", ligne["date_verification"]):
            fautes.append(f"{ou} : une ligne qui se dit vérifiée nomme sa page et sa date")
        for adresse in adresses:
            verifier_adresse(adresse, "us", ou, fautes, hotes)


def equivalents_royaume_uni(fautes, hotes):
    chemin = "moteur/donnees/medicaments/equivalents_royaume_uni.tsv"
    for n, ligne in enumerate((RACINE / chemin).read_text(encoding="utf-8").splitlines(), 1):
        if ligne.startswith("#"):
            continue
        c = ligne.split("\t")
        ou = f"{chemin}:{n} {c[0]}"
        if c[3] == "a-verifier":
            if any(c[4:8]):
                fautes.append(f"{ou} : une ligne à vérifier ne nomme pas de page")
        elif c[3] == "verifie":
            if not all(c[4:8]):
                fautes.append(f"{ou} : une ligne vérifiée nomme sa page, son éditeur, son titre et sa date")
            else:
                verifier_adresse(c[4], "uk", ou, fautes, hotes)
        else:
            fautes.append(f"{ou} : statut inconnu « {c[3]} »")


def lois(fautes, hotes):
    for jeu, territoire in (("uk", "uk"), ("us", "us")):
        chemin = f"scripts/lois-{jeu}/sources.json"
        sources = json.loads((RACINE / chemin).read_text(encoding="utf-8"))
        for nom, j in sources.items():
            for f in j.get("fiches", []):
                for a in f["articles"]:
                    ou = f"{chemin} {nom} {f['theme']} {a['reference']}"
                    for adresse in (a["url"], a["source"]["url"]):
                        verifier_adresse(adresse, territoire, ou, fautes, hotes)
                        genre = autorite(adresse)
                        if genre and genre[0] != "legislation":
                            fautes.append(f"{ou} : « {adresse} » n'est pas le site de la législation officielle")


VERIFIES = (premiers_secours, correspondances_us, substances, equivalents_royaume_uni, lois)

# The other data files of advice: their sources are reported, not yet held to the rule.
RESTE = (
    "moteur/donnees/preparation/taches.tsv",
    "moteur/donnees/plan_crise/questions.tsv",
    "moteur/donnees/plan_crise/guides.tsv",
    "front/src/fiches/documents/kavelo-preparation.md",
    "front/src/fiches/documents/kavelo-preparedness-us.md",
    "front/src/fiches/documents/kavelo-preparedness-uk.md",
    "front/src/langues/fr/plans.ts",
    "front/src/langues/fr/fichesObjets.ts",
    "front/src/langues/fr/maison.ts",
    "front/src/ecrans/consignes/fiches/fr.ts",
    "front/src/ecrans/consignes/fiches/en.ts",
    "front/src/ecrans/consignes/fiches/uk.ts",
    "front/src/ecrans/consignes/fiches/us.ts",
)


def reste():
    for chemin in RESTE:
        texte = (RACINE / chemin).read_text(encoding="utf-8")
        adresses = re.findall(r"https?://[^\s\"'\)\]|>]+", texte)
        http = sum(1 for a in adresses if a.startswith("http://"))
        inconnues = sorted({urllib.parse.urlsplit(a).hostname or a for a in adresses if autorite(a) is None})
        print(f"{chemin} : {len(adresses)} adresses, {http} en http, {len(inconnues)} hôtes hors de la table")


def main():
    global RACINE
    if "--racine" in sys.argv:
        RACINE = pathlib.Path(sys.argv[sys.argv.index("--racine") + 1])
    fautes, hotes = [], {}
    for f in VERIFIES:
        f(fautes, hotes)
    if "--hotes" in sys.argv:
        for hote, genre in sorted(hotes.items(), key=lambda x: (x[1], x[0])):
            print(f"{genre}\t{hote}")
    if "--reste" in sys.argv:
        reste()
    for f in fautes:
        print(f, file=sys.stderr)
    if fautes:
        sys.exit(1)
    print(f"sources : {len(hotes)} hôtes, aucune source hors de la règle")


if __name__ == "__main__":
    main()
