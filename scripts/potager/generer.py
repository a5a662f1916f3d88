#!/usr/bin/env python3
"""Generates the garden's built-in data from public files.

  generer.py base  <itp-inrae-mesclun-v1.1.json>   -> moteur/donnees/sources/potager/pepiniere-mesclun.json
  generer.py zip   <phzm_us_zipcode_2023.csv>      -> moteur/donnees/sources/potager/zones-zip.txt

The crop cycles come from the public transcription (repository GMS64260/gleba,
prisma/data/itp-inrae-mesclun-v1.1.json) of INRAE's "Pépinière-Mesclun" v1.1,
DOI 10.57745/IQVM2I, Licence Ouverte Etalab 2.0. The ZIP half-zones come from
the USDA Plant Hardiness Zone Map 2023 by ZIP code (USDA ARS and the PRISM
group, Oregon State University), transcribed in ryanpoppe/ut-cs6300-project.

Run with no output argument, each writes its file in the tree; with a third
argument, it writes there instead (the tests compare the two).
"""
import csv
import json
import pathlib
import re
import sys

RACINE = pathlib.Path(__file__).resolve().parent.parent.parent
DONNEES = RACINE / "moteur/donnees/sources/potager"

# The vegetables kept, in the base's published order; section = rank + 2.
LEGUMES = [
    "Ail conservation", "Ail frais", "Aubergine", "Basilic", "Betterave conservation",
    "Betterave frais", "Blette", "Brocoli", "Carotte conservation", "Carotte frais",
    "Céleri branche", "Céleri rave", "Cerfeuil tubéreux", "Chicorée frisée-scarole",
    "Chou cabus-pommé-pointu", "Chou chinois", "Chou de Bruxelles", "Chou de Milan - frisé pommé",
    "Chou-fleur", "Chou kale-frisé non pommé", "Chou rave", "Chou Romanesco", "Ciboulette",
    "Concombre", "Coriandre", "Cornichon", "Courge", "Courgette", "Crosne", "Echalote", "Endive",
    "Epinard", "Fenouil", "Fève", "Fraise", "Haricot sec ou demi-sec", "Haricot vert",
    "Laitue-salade", "Mâche", "Maïs doux", "Melon", "Mesclun asiatique-moutarde",
    "Mesclun blette-betterave", "Mesclun épinard", "Mesclun salade-chicorée", "Navet conservation",
    "Navet frais", "Oignon ciboule-cébette", "Oignon conservation", "Oignon frais ou botte",
    "Panais", "Pastèque", "Patate douce", "PDT conservation", "PDT primeur", "Persil",
    "Petit pois et mange tout", "Piment", "Poireau", "Poivron", "Pourpier", "Radis conservation",
    "Radis frais", "Roquette", "Rutabaga", "Salsifis", "Scorsonère", "Tomate ancienne",
    "Tomate cerise", "Tomate classique", "Topinambour",
]

IMPLANTATION = {"Plantation": "plantation", "Semis et implantation": "plantation", "Semis": "semis",
                None: "non précisée"}


def paire(debut, fin):
    # A range written across the new year gets its last week in the next year.
    return [debut, fin + 52 if fin < debut else fin]


def hors_bornes(cycle):
    # Published sowing weeks the transcription flags as out of range.
    return cycle["anomalieSource"] is not None and cycle["sourceWeeks"]["implantationDebut"] > 53


def base(source):
    d = json.loads(pathlib.Path(source).read_text("utf-8"))
    familles = {f["id"]: re.sub(r"\s*\(.*\)$", "", f["nomFr"]) for f in d["families"]}
    especes = {}
    for s in d["speciesCatalog"] + d["speciesAdditions"]:
        especes.setdefault(s["id"], s.get("familleId"))
    legumes = []
    for rang, nom in enumerate(LEGUMES):
        famille_id = especes.get(d["speciesMap"][nom])
        cycles = []
        for c in d["cycles"]:
            if c["cultureSource"] != nom or hors_bornes(c):
                continue
            w = c["sourceWeeks"]
            cycles.append({
                "abri": c["typePlanche"] == "Sous abri",
                "implantation": IMPLANTATION[c["implantation"]],
                "semaines_implantation": paire(w["implantationDebut"], w["implantationFin"]),
                "semaines_recolte": paire(w["recolteDebut"], w["recolteFin"]),
                "ligne": c["nom"],
            })
        legumes.append({"nom": nom, "famille": familles.get(famille_id, ""), "rendement": None,
                        "cycles": cycles, "section": rang + 2})
    m = d["metadata"]
    doc = {
        "extrait_le": m["importedAt"],
        "version": m["version"],
        "doi": "https://doi.org/" + m["doi"],
        "citation": ("INRAE, Pépinière-Mesclun, base de planification maraîchère (Nord-Ouest), "
                     f"version {m['version']}, https://doi.org/{m['doi']}, Recherche Data Gouv ; "
                     "transcription publique : dépôt GMS64260/gleba, "
                     "prisma/data/itp-inrae-mesclun-v1.1.json"),
        "licence": m["licence"],
        "legumes": legumes,
    }
    texte = json.dumps(doc, ensure_ascii=False, indent=1)
    # One cycle per line keeps the file readable and its diffs small.
    texte = re.sub(r"\{\n\s+(\"abri\".*?)\n\s+\}", lambda x: "{" + re.sub(r"\s*\n\s*", " ", x.group(1)) + "}",
                   texte, flags=re.S)
    return texte + "\n"


def zip_(source):
    lignes = [
        "# USDA Plant Hardiness Zone Map 2023, zones by ZIP code (phzm_us_zipcode_2023.csv): lower 48 states and District of Columbia; Alaska and Hawaii are not included.",
        "# Grids by USDA ARS and the PRISM group, Oregon State University; file transcribed in ryanpoppe/ut-cs6300-project (data/phzm_us_zipcode_2023.csv), US government data, attribution requested.",
        "# One line per run of consecutive ZIP codes in the same half-zone: first ZIP code, number of codes, half-zone.",
    ]
    plages = []
    with open(source, newline="", encoding="utf-8") as f:
        for r in csv.DictReader(f):
            code, zone = int(r["zipcode"]), r["zone"].strip()
            if plages and plages[-1][0] + plages[-1][1] == code and plages[-1][2] == zone:
                plages[-1][1] += 1
            else:
                plages.append([code, 1, zone])
    lignes += [f"{p:05d} {n} {z}" for p, n, z in plages]
    return "\n".join(lignes) + "\n"


def main():
    quoi, source = sys.argv[1], sys.argv[2]
    if quoi == "base":
        texte, cible = base(source), DONNEES / "pepiniere-mesclun.json"
    elif quoi == "zip":
        texte, cible = zip_(source), DONNEES / "zones-zip.txt"
    else:
        raise SystemExit("usage: generer.py base|zip <source> [sortie]")
    if len(sys.argv) > 3:
        cible = pathlib.Path(sys.argv[3])
    cible.write_text(texte, "utf-8")


if __name__ == "__main__":
    main()
