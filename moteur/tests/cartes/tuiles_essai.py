#!/usr/bin/env python3
"""Test fixtures, not pack data: small PMTiles v3 archives of vector tiles
written by hand (Mapbox Vector Tile protobuf, gzip root directory), with the
base-map layers `earth`, `water`, `roads`, `places` and a `survie` layer, and
risk archives of a `risques` layer.
Usage: tuiles_essai.py <tuiles folder> [name ...] (default: france benelux).
`--coupe name` writes that archive cut to half its size. `--routes` gives the
French archive the road lines of a small fixture town (zooms 8 to 10, the
only tiles written at 9 and 10), as the base-map router reads them."""

import gzip
import math
import os
import struct
import sys

ETENDUE = 4096

# name: (west, south, east, north, minzoom, maxzoom, water box, place name)
ARCHIVES = {
    "france": (-8.0, 40.0, 12.5, 52.5, 0, 8, (1.0, 46.0, 4.0, 48.0), "Ville d'essai"),
    "benelux": (1.5, 49.0, 8.0, 54.5, 0, 7, (4.0, 52.0, 6.0, 53.5), "Bourg d'essai"),
    "corse": (7.6, 40.9, 10.4, 43.5, 0, 7, (8.5, 41.5, 9.0, 42.0), "Village d'essai"),
    # The archive of the tests' Swiss pack.
    "suisse": (5.9, 45.8, 10.5, 47.8, 0, 7, (6.1, 46.2, 6.4, 46.4), "Ville suisse d'essai"),
    # A survival archive: its one water point sits at the French fixture's centre.
    "survie": (2.3, 46.4, 2.7, 46.8, 6, 12, (2.31, 46.41, 2.32, 46.42), "Hameau d'essai"),
}


# The fixture town's roads, [lon, lat] points: (kind, kind_detail, ref, points).
# A main road east-west and a secondary one north-south crossing at the
# centre, a grid of streets to the south-west, a service road, and a
# motorway to the east with its link, alone along its northern stretch.
CENTRE_VILLE = (2.50, 46.60)
ROUTES_VILLE = [
    ("major_road", "primary", "D 940", [(2.44, 46.60), (2.47, 46.60), (2.50, 46.60), (2.53, 46.60), (2.58, 46.60)]),
    ("medium_road", "secondary", "D 12", [(2.50, 46.56), (2.50, 46.58), (2.50, 46.60), (2.50, 46.62), (2.50, 46.64)]),
    ("minor_road", "residential", "", [(2.47, 46.58), (2.50, 46.58)]),
    ("minor_road", "residential", "", [(2.47, 46.58), (2.47, 46.60)]),
    ("minor_road", "residential", "", [(2.485, 46.58), (2.485, 46.60)]),
    ("minor_road", "service", "", [(2.52, 46.61), (2.53, 46.62)]),
    ("highway", "motorway", "A 71", [(2.60, 46.54), (2.60, 46.60), (2.60, 46.66), (2.60, 46.72)]),
    ("highway", "motorway_link", "", [(2.58, 46.60), (2.60, 46.60)]),
]
BOITE_VILLE = (2.40, 46.50, 2.65, 46.75)

# Risk archives: (west, south, east, north, minzoom, maxzoom, features) with
# features (type 1 point / 2 line / 3 polygon, [lon, lat] points, properties).
def cercle(lon, lat, rayon_km, n=24):
    dlat = rayon_km / 110.574
    dlon = rayon_km / (111.320 * math.cos(math.radians(lat)))
    return [(lon + dlon * math.cos(2 * math.pi * i / n), lat + dlat * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]

CENTRALE = (2.56, 46.66)
RISQUES = {
    "risques": (2.3, 46.4, 2.8, 46.9, 3, 12, [
        (3, [(2.44, 46.55), (2.47, 46.55), (2.47, 46.57), (2.44, 46.57), (2.44, 46.55)],
         {"theme": "inondation", "genre": "submersion", "nom": "Basse vallée d'essai"}),
        (2, cercle(*CENTRALE, 10), {"theme": "ppi", "genre": "ppi", "nom": "Centrale d'essai", "rayon_km": 10.0, "iode": "oui"}),
        (1, [CENTRALE], {"theme": "nucleaire", "nom": "Centrale d'essai", "rayon_km": 10.0}),
        (1, [(2.46, 46.63)], {"theme": "seveso", "genre": "seuil_haut", "nom": "Dépôt d'essai", "commune": "Ville d'essai"}),
    ]),
    "risques-uk": (2.3, 46.4, 2.8, 46.9, 3, 12, [
        (3, [(2.44, 46.55), (2.47, 46.55), (2.47, 46.57), (2.44, 46.57), (2.44, 46.55)],
         {"theme": "inondation", "genre": "FZ3", "nom": "river", "nation": "england", "tri": "ENG-1"}),
        (2, cercle(*CENTRALE, 3), {"theme": "ppi", "genre": "depz", "nom": "Site d'essai", "depz_km": 3.0, "nation": "england"}),
        (2, cercle(*CENTRALE, 8), {"theme": "ppi", "genre": "opz", "nom": "Site d'essai", "opz_km": 8.0, "nation": "england"}),
        (1, [CENTRALE], {"theme": "nucleaire", "nom": "Site d'essai", "statut": "centrale", "exploitant": "Exploitant d'essai",
                         "depz_km": 3.0, "opz_km": 8.0, "nation": "england"}),
        (1, [(2.46, 46.63)], {"theme": "industriel", "genre": "comah_haut", "nom": "Dépôt d'essai", "ville": "Ville d'essai",
                              "code_postal": "AB1 2CD", "nation": "england"}),
        (1, [(2.52, 46.58)], {"theme": "sante", "nom": "Hôpital d'essai", "organisme": "Trust d'essai", "nation": "england"}),
    ]),
    "risques-us": (2.3, 46.4, 2.8, 46.9, 3, 12, [
        (3, [(2.44, 46.55), (2.47, 46.55), (2.47, 46.57), (2.44, 46.57), (2.44, 46.55)],
         {"theme": "inondation", "genre": "AE", "nom": "Essai Creek", "bfe_ft": 12.0}),
        (2, cercle(*CENTRALE, 16.1), {"theme": "ppi", "genre": "ppi", "nom": "Essai Station", "rayon_mi": 10.0}),
        (1, [CENTRALE], {"theme": "nucleaire", "nom": "Essai Station", "reacteurs": 2.0, "exploitant": "Essai Power"}),
        (1, [(2.46, 46.63)], {"theme": "industriel", "nom": "Essai Plant", "ville": "Essai", "etat": "OH", "annee": 2022.0,
                              "produits": "Toluène", "cancerogene": "oui"}),
        (1, [(2.52, 46.58)], {"theme": "sante", "nom": "Essai Hospital", "urgences": "oui", "ville": "Essai", "etat": "OH",
                              "telephone": "555-0100"}),
        (3, [(2.62, 46.50), (2.70, 46.50), (2.70, 46.55), (2.62, 46.55), (2.62, 46.50)], {"theme": "seisme", "categorie": "modere",
                                                                                        "pga_min_g": 0.1, "pga_max_g": 0.2}),
    ]),
}


# ---------------------------------------------------------------- protobuf

def varint(n):
    sortie = bytearray()
    while True:
        octet = n & 0x7F
        n >>= 7
        if n:
            sortie.append(octet | 0x80)
        else:
            sortie.append(octet)
            return bytes(sortie)


def zigzag(n):
    return (n << 1) ^ (n >> 31)


def champ(numero, type_, valeur):
    cle = varint((numero << 3) | type_)
    if type_ == 0:
        return cle + varint(valeur)
    return cle + varint(len(valeur)) + valeur


def empaquete(nombres):
    return b"".join(varint(n) for n in nombres)


def geometrie(anneaux, fermer):
    """Commands for rings or lines of tile coordinates."""
    commandes, x, y = [], 0, 0
    for points in anneaux:
        px, py = points[0]
        commandes += [(1 & 7) | (1 << 3), zigzag(px - x), zigzag(py - y)]
        x, y = px, py
        suite = points[1:-1] if fermer else points[1:]
        commandes.append((2 & 7) | (len(suite) << 3))
        for px, py in suite:
            commandes += [zigzag(px - x), zigzag(py - y)]
            x, y = px, py
        if fermer:
            commandes.append((7 & 7) | (1 << 3))
    return commandes


def couche(nom, entites):
    """entites: (type, commands, {key: str, int or float value})."""
    cles, valeurs, corps = [], [], b""
    for i, (type_, commandes, proprietes) in enumerate(entites, 1):
        etiquettes = []
        for k, v in proprietes.items():
            if k not in cles:
                cles.append(k)
            cle = (type(v).__name__, v)
            if cle not in valeurs:
                valeurs.append(cle)
            etiquettes += [cles.index(k), valeurs.index(cle)]
        entite = champ(1, 0, i) + champ(2, 2, empaquete(etiquettes)) + champ(3, 0, type_)
        entite += champ(4, 2, empaquete(commandes))
        corps += champ(2, 2, entite)
    message = champ(15, 0, 2) + champ(1, 2, nom.encode())
    message += corps
    for k in cles:
        message += champ(3, 2, k.encode())
    for genre, v in valeurs:
        if genre == "str":
            message += champ(4, 2, champ(1, 2, v.encode()))
        elif genre == "int":
            message += champ(4, 2, champ(5, 0, v))
        else:
            message += champ(4, 2, varint((3 << 3) | 1) + struct.pack("<d", float(v)))
    message += champ(5, 0, ETENDUE)
    return champ(3, 2, message)


# ---------------------------------------------------------------- tiles

def vers_tuile(lon, lat, z, x, y):
    n = 2 ** z
    fx = (lon + 180.0) / 360.0 * n
    la = math.radians(max(-85.05, min(85.05, lat)))
    fy = (1.0 - math.log(math.tan(la) + 1.0 / math.cos(la)) / math.pi) / 2.0 * n
    return int(round((fx - x) * ETENDUE)), int(round((fy - y) * ETENDUE))


def lignes_ville(z, x, y):
    """The fixture town's roads in this tile's coordinates, unclipped."""
    entites = []
    for kind, detail, ref, points in ROUTES_VILLE:
        proprietes = {"kind": kind, "kind_detail": detail}
        if ref:
            proprietes["ref"] = ref
        entites.append((2, geometrie([[vers_tuile(lon, lat, z, x, y) for lon, lat in points]], False), proprietes))
    return entites


def tuile_risques(z, x, y, archive):
    entites = []
    for type_, points, proprietes in archive[6]:
        coords = [vers_tuile(lon, lat, z, x, y) for lon, lat in points]
        if type_ == 1:
            entites.append((1, [9, zigzag(coords[0][0]), zigzag(coords[0][1])], proprietes))
        else:
            entites.append((type_, geometrie([coords], type_ == 3), proprietes))
    return couche("risques", entites)


def tuile(z, x, y, archive, routes=False):
    if len(archive) == 7:
        return tuile_risques(z, x, y, archive)
    ouest, sud, est, nord, _, _, eau, nom = archive
    def pt(lon, lat):
        return vers_tuile(lon, lat, z, x, y)
    # Coordinates far outside the tile are clipped by the renderer; keep them bounded.
    def borne(p):
        return (max(-ETENDUE, min(2 * ETENDUE, p[0])), max(-ETENDUE, min(2 * ETENDUE, p[1])))
    terre = [borne(pt(ouest, nord)), borne(pt(est, nord)), borne(pt(est, sud)), borne(pt(ouest, sud))]
    terre.append(terre[0])
    e_o, e_s, e_e, e_n = eau
    lac = [borne(pt(e_o, e_n)), borne(pt(e_e, e_n)), borne(pt(e_e, e_s)), borne(pt(e_o, e_s))]
    lac.append(lac[0])
    route = [borne(pt(ouest + 1, (sud + nord) / 2)), borne(pt(est - 1, (sud + nord) / 2 + 0.5))]
    centre = pt((ouest + est) / 2, (sud + nord) / 2)
    donnees = couche("earth", [(3, geometrie([terre], True), {"kind": "earth"})])
    donnees += couche("water", [(3, geometrie([lac], True), {"kind": "lake"})])
    routes_tuile = [(2, geometrie([route], False), {"kind": "major_road", "name": "Route d'essai"})]
    if routes and z >= 8:
        routes_tuile = lignes_ville(z, x, y)
    donnees += couche("roads", routes_tuile)
    if 0 <= centre[0] < ETENDUE and 0 <= centre[1] < ETENDUE:
        donnees += couche("places", [(1, [9, zigzag(centre[0]), zigzag(centre[1])],
                                      {"kind": "locality", "name": nom, "min_zoom": 4})])
        donnees += couche("survie", [(1, [9, zigzag(centre[0]), zigzag(centre[1])],
                                      {"theme": "eau", "genre": "drinking_water", "nom": "Source d'essai"})])
    return donnees


def tuiles_couvertes(archive, z):
    ouest, sud, est, nord = archive[:4]
    n = 2 ** z
    x0 = int((ouest + 180.0) / 360.0 * n)
    x1 = min(n - 1, int((est + 180.0) / 360.0 * n))
    def ty(lat):
        la = math.radians(lat)
        return int((1.0 - math.log(math.tan(la) + 1.0 / math.cos(la)) / math.pi) / 2.0 * n)
    y0, y1 = ty(nord), min(n - 1, ty(sud))
    for x in range(x0, x1 + 1):
        for y in range(y0, y1 + 1):
            yield x, y


# ---------------------------------------------------------------- PMTiles v3

def rotation(n, x, y, rx, ry):
    if ry == 0:
        if rx != 0:
            return n - 1 - y, n - 1 - x
        return y, x
    return x, y


def id_tuile(z, x, y):
    acc = ((1 << z) * (1 << z) - 1) // 3
    n = z - 1
    a = 1 << n if z > 0 else 0
    while a > 0:
        rx, ry = x & a, y & a
        acc += ((3 * rx) ^ ry) * (1 << n)
        x, y = rotation(a, x, y, rx, ry)
        a >>= 1
        n -= 1
    return acc


def repertoire(entrees):
    sortie = varint(len(entrees))
    precedent = 0
    for tid, _, _ in entrees:
        sortie += varint(tid - precedent)
        precedent = tid
    sortie += b"".join(varint(1) for _ in entrees)
    sortie += b"".join(varint(longueur) for _, _, longueur in entrees)
    fin = None
    for _, decalage, longueur in entrees:
        sortie += varint(0 if fin == decalage else decalage + 1)
        fin = decalage + longueur
    return sortie


def ecrire_archive(chemin, archive, routes=False):
    ouest, sud, est, nord, zmin, zmax = archive[:6]
    if routes:
        zmax = 10
    entrees, donnees = [], bytearray()
    liste = []
    for z in range(zmin, zmax + 1):
        # Beyond the archive's own zooms, the fixture town's tiles only.
        boite = archive if z <= archive[5] else BOITE_VILLE
        for x, y in tuiles_couvertes(boite, z):
            liste.append((id_tuile(z, x, y), z, x, y))
    liste.sort()
    for tid, z, x, y in liste:
        octets = gzip.compress(tuile(z, x, y, archive, routes), mtime=0)
        entrees.append((tid, len(donnees), len(octets)))
        donnees += octets
    racine = gzip.compress(repertoire(entrees), mtime=0)
    if 127 + len(racine) > 16384:
        raise SystemExit("root directory too large for a fixture")
    meta = gzip.compress(b'{"name":"essai"}', mtime=0)
    o_racine = 127
    o_meta = o_racine + len(racine)
    o_donnees = o_meta + len(meta)
    def e7(v):
        return int(round(v * 1e7))
    entete = b"PMTiles" + bytes([3])
    entete += struct.pack("<QQQQQQQQQQQ", o_racine, len(racine), o_meta, len(meta), 0, 0, o_donnees,
                          len(donnees), len(entrees), len(entrees), len(entrees))
    entete += bytes([1, 2, 2, 1, zmin, zmax])
    entete += struct.pack("<iiii", e7(ouest), e7(sud), e7(est), e7(nord))
    entete += bytes([zmin]) + struct.pack("<ii", e7((ouest + est) / 2), e7((sud + nord) / 2))
    assert len(entete) == 127
    with open(chemin, "wb") as f:
        f.write(entete + racine + meta + bytes(donnees))


def main():
    args = sys.argv[1:]
    coupe = None
    routes = "--routes" in args
    if routes:
        args.remove("--routes")
    if "--coupe" in args:
        i = args.index("--coupe")
        coupe = args[i + 1]
        del args[i:i + 2]
    dossier = args[0]
    noms = args[1:] or ["france", "benelux"]
    os.makedirs(dossier, exist_ok=True)
    for nom in noms:
        chemin = os.path.join(dossier, nom + ".pmtiles")
        if nom in RISQUES:
            ecrire_archive(chemin, RISQUES[nom])
        else:
            ecrire_archive(chemin, ARCHIVES[nom], routes and nom == "france")
        if nom == coupe:
            with open(chemin, "r+b") as f:
                f.truncate(os.path.getsize(chemin) // 2)


if __name__ == "__main__":
    main()
