#!/usr/bin/env python3
"""The encoded polyline format, written from the published algorithm: each
coordinate rounded to an integer number of units (1e6 per degree here), the
difference from the previous point, shifted left one bit and inverted when
negative, cut into 5-bit groups from the lowest, each but the last or-ed
with 0x20, and 63 added to every group. Latitude before longitude."""


def encoder(points, precision=6):
    facteur = 10 ** precision
    sortie = []
    precedent = (0, 0)
    for lat, lon in points:
        courant = (round(lat * facteur), round(lon * facteur))
        for valeur in (courant[0] - precedent[0], courant[1] - precedent[1]):
            v = ~(valeur << 1) if valeur < 0 else valeur << 1
            while v >= 0x20:
                sortie.append(chr((0x20 | (v & 0x1F)) + 63))
                v >>= 5
            sortie.append(chr(v + 63))
        precedent = courant
    return "".join(sortie)


def decoder(texte, precision=6):
    facteur = 10 ** precision
    points = []
    i = 0
    lat = lon = 0
    while i < len(texte):
        valeurs = []
        for _ in range(2):
            resultat = decalage = 0
            while True:
                if i >= len(texte):
                    return points  # a point cut off is dropped
                octet = ord(texte[i]) - 63
                i += 1
                resultat |= (octet & 0x1F) << decalage
                decalage += 5
                if octet < 0x20:
                    break
            valeurs.append(~(resultat >> 1) if resultat & 1 else resultat >> 1)
        lat += valeurs[0]
        lon += valeurs[1]
        points.append((lat / facteur, lon / facteur))
    return points
