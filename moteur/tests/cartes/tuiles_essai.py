#!/usr/bin/env python3
"""Test fixtures, not pack data: small PMTiles v3 archives of vector tiles
written by hand (Mapbox Vector Tile protobuf, gzip root directory), with the
base-map layers `earth`, `water`, `roads`, `places` and a `survie` layer.
Usage: tuiles_essai.py <tuiles folder> [name ...] (default: france benelux).
`--coupe name` writes that archive cut to half its size."""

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
    """entites: (type, commands, {key: str or int value})."""
    cles, valeurs, corps = [], [], b""
    for i, (type_, commandes, proprietes) in enumerate(entites, 1):
        etiquettes = []
        for k, v in proprietes.items():
            if k not in cles:
                cles.append(k)
            if v not in valeurs:
                valeurs.append(v)
            etiquettes += [cles.index(k), valeurs.index(v)]
        entite = champ(1, 0, i) + champ(2, 2, empaquete(etiquettes)) + champ(3, 0, type_)
        entite += champ(4, 2, empaquete(commandes))
        corps += champ(2, 2, entite)
    message = champ(15, 0, 2) + champ(1, 2, nom.encode())
    message += corps
    for k in cles:
        message += champ(3, 2, k.encode())
    for v in valeurs:
        message += champ(4, 2, champ(5, 0, v) if isinstance(v, int) else champ(1, 2, v.encode()))
    message += champ(5, 0, ETENDUE)
    return champ(3, 2, message)


# ---------------------------------------------------------------- tiles

def vers_tuile(lon, lat, z, x, y):
    n = 2 ** z
    fx = (lon + 180.0) / 360.0 * n
    la = math.radians(max(-85.05, min(85.05, lat)))
    fy = (1.0 - math.log(math.tan(la) + 1.0 / math.cos(la)) / math.pi) / 2.0 * n
    return int(round((fx - x) * ETENDUE)), int(round((fy - y) * ETENDUE))


def tuile(z, x, y, archive):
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
    donnees += couche("roads", [(2, geometrie([route], False), {"kind": "major_road", "name": "Route d'essai"})])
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


def ecrire_archive(chemin, archive):
    ouest, sud, est, nord, zmin, zmax = archive[:6]
    entrees, donnees = [], bytearray()
    liste = []
    for z in range(zmin, zmax + 1):
        for x, y in tuiles_couvertes(archive, z):
            liste.append((id_tuile(z, x, y), z, x, y))
    liste.sort()
    for tid, z, x, y in liste:
        octets = gzip.compress(tuile(z, x, y, archive), mtime=0)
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
    if "--coupe" in args:
        i = args.index("--coupe")
        coupe = args[i + 1]
        del args[i:i + 2]
    dossier = args[0]
    noms = args[1:] or ["france", "benelux"]
    os.makedirs(dossier, exist_ok=True)
    for nom in noms:
        chemin = os.path.join(dossier, nom + ".pmtiles")
        ecrire_archive(chemin, ARCHIVES[nom])
        if nom == coupe:
            with open(chemin, "r+b") as f:
                f.truncate(os.path.getsize(chemin) // 2)


if __name__ == "__main__":
    main()
