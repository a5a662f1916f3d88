#!/usr/bin/env python3
"""Test fixtures, not pack data: small place, address and UK postcode
databases with made-up rows around a few public names and coordinates, in the
tables the map searches read. Usage: bases_carte_essai.py <carte folder>."""

import math
import os
import sqlite3
import sys


def cellule(lat, lon):
    la = int(round(lat * 1e6)) if lat >= 0 else -int(round(-lat * 1e6))
    lo = int(round(lon * 1e6)) if lon >= 0 else -int(round(-lon * 1e6))
    return (la // 5000 + 18000) * 100000 + (lo // 5000 + 36000)


def polyline(points):
    """Encoded polyline, six decimals, latitude first."""
    sortie, plat, plon = [], 0, 0
    for lon, lat in points:
        ilat, ilon = int(round(lat * 1e6)), int(round(lon * 1e6))
        for d in (ilat - plat, ilon - plon):
            v = ~(d << 1) if d < 0 else (d << 1)
            while v >= 0x20:
                sortie.append(chr((0x20 | (v & 0x1F)) + 63))
                v >>= 5
            sortie.append(chr(v + 63))
        plat, plon = ilat, ilon
    return "".join(sortie)


def base(chemin):
    if os.path.exists(chemin):
        os.remove(chemin)
    return sqlite3.connect(chemin)


def lieux(chemin, rangs):
    b = base(chemin)
    b.executescript(
        "CREATE TABLE lieux (id INTEGER PRIMARY KEY, nom TEXT, genre TEXT, lon REAL, lat REAL,"
        " rang INTEGER NOT NULL, population INTEGER);"
        "CREATE VIRTUAL TABLE lieux_fts USING fts5(nom, tokenize='unicode61 remove_diacritics 2');")
    for i, (nom, genre, lon, lat, rang, pop) in enumerate(rangs, 1):
        b.execute("INSERT INTO lieux VALUES (?,?,?,?,?,?,?)", (i, nom, genre, lon, lat, rang, pop))
        b.execute("INSERT INTO lieux_fts (rowid, nom) VALUES (?,?)", (i, nom))
    b.commit()
    b.close()


def adresses(chemin):
    b = base(chemin)
    b.executescript(
        "CREATE TABLE communes (id INTEGER PRIMARY KEY, nom TEXT, insee TEXT);"
        "CREATE TABLE voies (id INTEGER PRIMARY KEY, nom TEXT, code_postal TEXT, commune INTEGER,"
        " lon INTEGER, lat INTEGER);"
        "CREATE VIRTUAL TABLE voies_fts USING fts5(nom, commune, code_postal,"
        " tokenize='unicode61 remove_diacritics 2');"
        "CREATE TABLE adresses (voie INTEGER, numero INTEGER, suffixe TEXT NOT NULL, lon INTEGER,"
        " lat INTEGER);"
        "CREATE TABLE cellules (cellule INTEGER, voie INTEGER);"
        "CREATE INDEX cellules_i ON cellules(cellule);"
        "CREATE INDEX adresses_i ON adresses(voie, numero);")
    communes = [(1, "Rennes", "35238"), (2, "Bastia", "2B033"), (3, "Paris", "75111"),
                (4, "Saint-Essai", "35999")]
    b.executemany("INSERT INTO communes VALUES (?,?,?)", communes)
    # Streets: id, name, postcode, commune, reference point, numbers.
    voies = [
        (1, "Rue Victor Hugo", "35000", 1, (-1.6800, 48.1100), [(12, ""), (12, "bis"), (14, "")]),
        (2, "Rue Victor Hugo", "20200", 2, (9.4500, 42.7000), [(12, "")]),
        (3, "Rue Victor Hugo", "75011", 3, (2.3800, 48.8600), [(3, "")]),
        # Around the point 48.0, -1.0: numbers 8.0 m and 12.5 m away.
        (4, "Chemin des Essais", "35999", 4, (-1.0, 48.0), []),
    ]
    for vid, nom, cp, commune, (lon, lat), numeros in voies:
        b.execute("INSERT INTO voies VALUES (?,?,?,?,?,?)",
                  (vid, nom, cp, commune, round(lon * 1e6), round(lat * 1e6)))
        b.execute("INSERT INTO voies_fts (rowid, nom, commune, code_postal) VALUES (?,?,?,?)",
                  (vid, nom, communes[commune - 1][1], cp))
        for i, (numero, suffixe) in enumerate(numeros):
            plon, plat = lon + 0.0001 * i, lat
            b.execute("INSERT INTO adresses VALUES (?,?,?,?,?)",
                      (vid, numero, suffixe, round(plon * 1e6), round(plat * 1e6)))
            b.execute("INSERT INTO cellules VALUES (?,?)", (cellule(plat, plon), vid))
    metre = 1 / 111195.0
    for numero, nord in ((1, 12.5), (2, 8.0)):
        lat = 48.0 + nord * metre
        b.execute("INSERT INTO adresses VALUES (4,?,'',?,?)", (numero, round(-1.0 * 1e6), round(lat * 1e6)))
        b.execute("INSERT INTO cellules VALUES (?,4)", (cellule(lat, -1.0),))
    b.commit()
    b.close()


def codes_postaux_uk(chemin):
    b = base(chemin)
    b.executescript(
        "CREATE TABLE conseils (code TEXT PRIMARY KEY, nom TEXT, nom_cy TEXT, nation TEXT);"
        "CREATE TABLE conseils_emprises (id INTEGER PRIMARY KEY, ouest REAL, est REAL, sud REAL,"
        " nord REAL);"
        "CREATE TABLE conseils_contours (id INTEGER PRIMARY KEY, conseil TEXT, anneaux TEXT);"
        "CREATE TABLE codes_postaux (code TEXT PRIMARY KEY, lon INTEGER, lat INTEGER, conseil TEXT);"
        "CREATE TABLE cellules (cellule INTEGER, code TEXT);"
        "CREATE INDEX cellules_i ON cellules(cellule);")
    b.executemany("INSERT INTO conseils VALUES (?,?,?,?)", [
        ("C-ECO", "Conseil d'essai écossais", "", "SCT"),
        ("C-ANG", "Conseil d'essai anglais", "", "ENG"),
        ("C-GAL", "Conseil d'essai gallois", "Cyngor prawf", "WLS"),
    ])
    # Outlines: a square with a hole (Scotland), a square (England).
    carre = [(-2.2, 57.0), (-2.0, 57.0), (-2.0, 57.2), (-2.2, 57.2), (-2.2, 57.0)]
    trou = [(-2.12, 57.08), (-2.08, 57.08), (-2.08, 57.12), (-2.12, 57.12), (-2.12, 57.08)]
    b.execute("INSERT INTO conseils_emprises VALUES (1,-2.2,-2.0,57.0,57.2)")
    b.execute("INSERT INTO conseils_contours VALUES (1,'C-ECO',?)", (polyline(carre) + " " + polyline(trou),))
    carre_ang = [(-0.2, 51.4), (0.0, 51.4), (0.0, 51.6), (-0.2, 51.6), (-0.2, 51.4)]
    b.execute("INSERT INTO conseils_emprises VALUES (2,-0.2,0.0,51.4,51.6)")
    b.execute("INSERT INTO conseils_contours VALUES (2,'C-ANG',?)", (polyline(carre_ang),))
    codes = [
        ("AB1C 2DE", -2.15, 57.05, "C-ECO"),
        ("AB1C 2DF", -2.16, 57.05, "C-ECO"),
        ("AB1C 3AA", -0.10, 51.50, "C-ANG"),
        ("AB1D 1AA", -0.11, 51.50, "C-ANG"),
        ("CF1 1AA", -3.18, 51.48, "C-GAL"),
        ("ZZ9 9ZZ", -0.05, 51.45, "INCONNU"),
    ]
    for code, lon, lat, conseil in codes:
        b.execute("INSERT INTO codes_postaux VALUES (?,?,?,?)", (code, round(lon * 1e6), round(lat * 1e6), conseil))
        b.execute("INSERT INTO cellules VALUES (?,?)", (cellule(lat, lon), code))
    b.commit()
    b.close()


def main():
    carte = sys.argv[1]
    os.makedirs(carte, exist_ok=True)
    lieux(os.path.join(carte, "lieux.sqlite"), [
        ("Saint-Malo", "city", -2.0007, 48.6493, 1, 46000),
        ("Saint-Malo-de-Guersac", "village", -2.1760, 47.3530, 3, 3000),
        ("Grandeville", "city", -1.0, 48.045, 1, 90000),
        ("Le Hameau", "hamlet", -1.0, 48.0045, 5, 40),
        ("Bourg-du-Nord", "town", -1.0, 47.1001, 2, 5000),
    ] + [("Essaiville %d" % i, "village", 5.0 + i * 0.01, 45.0, 4, 100 + i) for i in range(10)])
    lieux(os.path.join(carte, "lieux-bretagne.sqlite"), [
        ("Saint-Malo", "city", -2.00075, 48.64935, 1, 46000),
    ] + [("Essaiville %d" % i, "village", 6.0 + i * 0.01, 45.0, 4, 50 + i) for i in range(10, 20)])
    lieux(os.path.join(carte, "lieux-europe.sqlite"), [("Saint-Europe", "city", 10.0, 50.0, 0, 10)])
    adresses(os.path.join(carte, "adresses.sqlite"))
    codes_postaux_uk(os.path.join(carte, "codes-postaux-uk.sqlite"))


if __name__ == "__main__":
    main()
