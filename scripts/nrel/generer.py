#!/usr/bin/env python3
"""Writes moteur/donnees/sources/nrel/nrel-ensoleillement.json.

Inputs:
- lignes_publiees.json (beside this script): the rows already retrieved,
  entered as published;
- optionally a folder of saved PVWatts v8 answers, one file per state named
  <CODE>.json, each the API's JSON answer for that state's city with the
  request below; its outputs.solrad_monthly become the row's twelve values.

A state with neither a published row nor a saved answer is not written: the
sizing then asks the household to enter its own irradiance.

PVWatts v8 request per city: dataset nsrdb (typical meteorological year),
system_capacity 1, module_type 0, losses 14, array_type 0 (fixed open rack),
tilt = the city's latitude rounded to a whole degree, azimuth 180.
"""
import json
import pathlib
import sys

ICI = pathlib.Path(__file__).resolve().parent
SORTIE = ICI.parent.parent / "moteur/donnees/sources/nrel/nrel-ensoleillement.json"

# (code, English name, city) in code order.
ETATS = [
    ("AK", "Alaska", "Anchorage"), ("AL", "Alabama", "Huntsville"), ("AR", "Arkansas", "Little Rock"),
    ("AZ", "Arizona", "Phoenix"), ("CA", "California", "Los Angeles"), ("CO", "Colorado", "Denver"),
    ("CT", "Connecticut", "Bridgeport"), ("DC", "District of Columbia", "Washington"),
    ("DE", "Delaware", "Wilmington"), ("FL", "Florida", "Jacksonville"), ("GA", "Georgia", "Atlanta"),
    ("HI", "Hawaii", "Honolulu"), ("IA", "Iowa", "Des Moines"), ("ID", "Idaho", "Boise"),
    ("IL", "Illinois", "Chicago"), ("IN", "Indiana", "Indianapolis"), ("KS", "Kansas", "Wichita"),
    ("KY", "Kentucky", "Louisville"), ("LA", "Louisiana", "New Orleans"), ("MA", "Massachusetts", "Boston"),
    ("MD", "Maryland", "Baltimore"), ("ME", "Maine", "Portland"), ("MI", "Michigan", "Detroit"),
    ("MN", "Minnesota", "Minneapolis"), ("MO", "Missouri", "Kansas City"), ("MS", "Mississippi", "Jackson"),
    ("MT", "Montana", "Billings"), ("NC", "North Carolina", "Charlotte"), ("ND", "North Dakota", "Fargo"),
    ("NE", "Nebraska", "Omaha"), ("NH", "New Hampshire", "Manchester"), ("NJ", "New Jersey", "Newark"),
    ("NM", "New Mexico", "Albuquerque"), ("NV", "Nevada", "Las Vegas"), ("NY", "New York", "New York City"),
    ("OH", "Ohio", "Columbus"), ("OK", "Oklahoma", "Oklahoma City"), ("OR", "Oregon", "Portland"),
    ("PA", "Pennsylvania", "Philadelphia"), ("RI", "Rhode Island", "Providence"),
    ("SC", "South Carolina", "Charleston"), ("SD", "South Dakota", "Sioux Falls"),
    ("TN", "Tennessee", "Nashville"), ("TX", "Texas", "Houston"), ("UT", "Utah", "Salt Lake City"),
    ("VA", "Virginia", "Virginia Beach"), ("VT", "Vermont", "Burlington"), ("WA", "Washington", "Seattle"),
    ("WI", "Wisconsin", "Milwaukee"), ("WV", "West Virginia", "Charleston"), ("WY", "Wyoming", "Cheyenne"),
]


def ligne_de_reponse(code, nom, ville, reponse):
    entree = reponse["inputs"]
    station = reponse.get("station_info", {})
    valeurs = [round(float(v), 2) for v in reponse["outputs"]["solrad_monthly"]]
    if len(valeurs) != 12:
        raise SystemExit(f"{code}: {len(valeurs)} monthly values")
    return {"code": code, "etat": nom, "ville": ville, "inclinaison": int(round(float(entree["tilt"]))),
            "base": station.get("weather_data_source", ""), "ensoleillement": valeurs}


def main():
    publiees = {l["code"]: l for l in json.loads((ICI / "lignes_publiees.json").read_text("utf-8"))}
    reponses = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else None
    lignes = []
    for code, nom, ville in ETATS:
        fichier = reponses / f"{code}.json" if reponses else None
        if fichier and fichier.exists():
            lignes.append(ligne_de_reponse(code, nom, ville, json.loads(fichier.read_text("utf-8"))))
        elif code in publiees:
            lignes.append(publiees[code])
    manquants = len(ETATS) - len(lignes)
    doc = {
        "extrait_le": "2026-11-23",
        "citation": "National Renewable Energy Laboratory (National Laboratory of the Rockies), PVWatts v8 and NSRDB",
        "outil": ("PVWatts v8 (NREL), NSRDB typical meteorological year, one city per state: 1 kW fixed "
                  "open-rack system, standard module, 14 % losses, tilt equal to the city's latitude, "
                  "azimuth 180°; values: monthly solar irradiance on the panel (solrad_monthly), "
                  f"kWh/m²/day, January first. {manquants} states are not extracted yet."),
        "etats": lignes,
    }
    SORTIE.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", "utf-8")


if __name__ == "__main__":
    main()
