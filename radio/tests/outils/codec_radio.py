#!/usr/bin/env python3
"""An independent codec of the radio payloads and radio frames, written from
the format tables, used to cross-check the library. One JSON request per input
line, one JSON answer per output line."""

import json
import random
import sys


class Echec(Exception):
    pass


TRONQUE = "message tronqué"


# ---- writing ----------------------------------------------------------------

def varint(v):
    assert 0 <= v < 1 << 64
    out = bytearray()
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def zigzag(v):
    return varint(((v << 1) ^ (v >> 63)) & ((1 << 64) - 1))


def u32(v):
    return (v & 0xFFFFFFFF).to_bytes(4, "little")


def texte(t):
    b = t.encode("utf-8")
    return varint(len(b)) + b


def points(pts):
    out = bytearray(varint(len(pts)))
    plat = plon = 0
    for lat, lon in pts:
        out += zigzag(lat - plat) + zigzag(lon - plon)
        plat, plon = lat, lon
    return bytes(out)


def position(p):
    return zigzag(p["lat"]) + zigzag(p["lon"]) + zigzag(p["alt"]) + varint(p["heure"]) + bytes([p["batterie"]])


def infos_vides(i):
    return not any([i["etat"], i["gravite"], i["fiabilite"], i["acces"], i["quantite"],
                    i["horaires"], i["contact"], i["attributs"]])


def objet(o):
    out = bytearray(varint(o["cle"]) + varint(o["version"]) + u32(o["auteur"]))
    c = o["corps"]
    t = c["type"]
    if t == "retire":
        out.append(0)
    elif t == "point":
        i = c["infos"]
        genre = 5 if not infos_vides(i) else (4 if c["signale_le_min"] else 1)
        out += bytes([genre, c["categorie"]]) + zigzag(c["lat"]) + zigzag(c["lon"])
        out += texte(c["nom"]) + texte(c["note"])
        if genre >= 4:
            out += varint(c["signale_le_min"])
        if genre == 5:
            out.append(i["etat"] | i["gravite"] << 2 | i["fiabilite"] << 4)
            b = i["acces"]
            for bit, cle in ((16, "quantite"), (32, "horaires"), (64, "contact"), (128, "attributs")):
                if i[cle]:
                    b |= bit
            out.append(b)
            for cle in ("quantite", "horaires", "contact"):
                if i[cle]:
                    out += texte(i[cle])
            if i["attributs"]:
                attrs = i["attributs"][:6]
                out.append(len(attrs))
                for a in attrs:
                    out += texte(a)
    elif t == "zone":
        out += bytes([2, c["categorie"]]) + texte(c["nom"]) + points(c["sommets"])
    elif t == "trajet":
        out += bytes([3]) + texte(c["nom"]) + points(c["points"]) + bytes(c["profils"])
    elif t == "contribution":
        out.append(6)
        out += varint(c["cible"])
        f = c["genre"]
        if c["etat"] is not None:
            f |= 8
        if c["gravite"] is not None:
            f |= 16
        out.append(f)
        if c["etat"] is not None or c["gravite"] is not None:
            out.append((c["etat"] or 0) | (c["gravite"] or 0) << 2)
        out += varint(c["le_min"]) + texte(c["texte"])
    elif t == "foyer":
        fiche = bytearray(texte(c["nom"]) + varint(c["le_min"]))
        if c["position"] is None:
            fiche.append(0)
        else:
            fiche.append(1)
            fiche += zigzag(c["position"][0]) + zigzag(c["position"][1])
        membres = c["membres"][:16]
        fiche.append(len(membres))
        for m in membres:
            fiche += texte(m["prenom"]) + bytes([m["categorie"]]) + varint(m["annee"])
        fiche += varint(len(c["ressources"]))
        for code, valeur in c["ressources"]:
            fiche += bytes([code]) + varint(valeur)
        out += bytes([7]) + varint(len(fiche)) + fiche
    return bytes(out)


def encoder(v):
    g = v["genre"]
    out = bytearray([g])
    if g == 1:
        out += position(v["position"])
    elif g in (2, 3):
        out.append(v["code"])
        if v["position"] is not None:
            out += position(v["position"])
    elif g in (4, 8):
        out += v["texte"].encode()
    elif g == 5:
        out += objet(v["objet"])
    elif g in (6, 9, 11):
        out += varint(v["numero"]) + v["texte"].encode()
    elif g == 7:
        out += varint(v["numero"]) + u32(v["empreinte_index"]) + bytes([1 if v["refus"] else 0])
        ps = sorted(v["passages"])
        out += varint(len(ps))
        avant = 0
        for p in ps:
            out += varint(p - avant)
            avant = p
        out += v["texte"].encode()
    elif g == 10:
        out += varint(len(v["numeros"])) + b"".join(varint(n) for n in v["numeros"])
    elif g == 12:
        out += varint(len(v["entrees"]))
        for e in v["entrees"]:
            out += u32(e["noeud"]) + varint(len(e["numeros"])) + b"".join(varint(n) for n in e["numeros"])
    return bytes(out)


# ---- reading ----------------------------------------------------------------

class L:
    def __init__(self, b):
        self.b = b
        self.p = 0

    def reste(self):
        return len(self.b) - self.p

    def octet(self):
        if self.p >= len(self.b):
            raise Echec(TRONQUE)
        self.p += 1
        return self.b[self.p - 1]

    def varint(self):
        v = 0
        for rang in range(10):
            if self.p >= len(self.b):
                raise Echec("varint tronqué")
            b = self.b[self.p]
            self.p += 1
            if rang == 9:
                if b & 0x80:
                    raise Echec("varint trop long" if self.p < len(self.b) else "varint tronqué")
                return v | (b & 1) << 63
            v |= (b & 0x7F) << (7 * rang)
            if not b & 0x80:
                return v

    def s32(self, u):
        u &= 0xFFFFFFFF
        return u - (1 << 32) if u >= 1 << 31 else u

    def zigzag(self):
        u = self.varint()
        return self.s32((u >> 1) ^ -(u & 1))

    def u32(self):
        if self.reste() < 4:
            raise Echec(TRONQUE)
        v = int.from_bytes(self.b[self.p:self.p + 4], "little")
        self.p += 4
        return v

    def varint32(self):
        v = self.varint()
        if v > 0xFFFFFFFF:
            raise Echec("nombre hors limites : %d" % v)
        return v

    def texte(self):
        n = self.varint()
        if n > self.reste():
            raise Echec(TRONQUE)
        b = self.b[self.p:self.p + n]
        self.p += n
        return utf8(b)

    def reste_texte(self):
        b = self.b[self.p:]
        self.p = len(self.b)
        return utf8(b)


def utf8(b):
    try:
        return bytes(b).decode("utf-8")
    except UnicodeDecodeError:
        raise Echec("texte UTF-8 invalide")


def lire_position(l):
    return {"lat": l.zigzag(), "lon": l.zigzag(), "alt": l.zigzag(),
            "heure": l.varint() & 0xFFFFFFFF, "batterie": l.octet()}


def lire_points(l, limite):
    n = l.varint()
    if n > limite:
        raise Echec("%d sommets refusés" % n)
    pts = []
    lat = lon = 0
    for _ in range(n):
        lat = (lat + l.zigzag()) & 0xFFFFFFFF
        lon = (lon + l.zigzag()) & 0xFFFFFFFF
        pts.append([l.s32(lat), l.s32(lon)])
    return pts


def infos_defaut():
    return {"etat": 0, "gravite": 0, "fiabilite": 0, "acces": 0, "quantite": "",
            "horaires": "", "contact": "", "attributs": []}


def lire_objet(l):
    cle = l.varint()
    version = l.varint()
    if l.reste() < 5:
        raise Echec(TRONQUE)
    auteur = l.u32()
    g = l.octet()
    o = {"cle": cle, "version": version, "auteur": auteur}
    if g >= 8:
        raise Echec("genre d'objet inconnu : %d" % g)
    if g == 0:
        o["corps"] = {"type": "retire"}
    elif g in (1, 4, 5):
        cat = l.octet()
        c = {"type": "point", "categorie": cat if cat < 19 else 0, "lat": l.zigzag(), "lon": l.zigzag(),
             "nom": l.texte(), "note": l.texte(), "signale_le_min": 0, "infos": infos_defaut()}
        if g >= 4:
            c["signale_le_min"] = l.varint32()
        if g == 5:
            a = l.octet()
            b = l.octet()
            i = c["infos"]
            i["etat"] = a & 3
            i["gravite"] = a >> 2 & 3
            i["fiabilite"] = a >> 4 & 3 if (a >> 4 & 3) != 3 else 0
            i["acces"] = b & 7 if (b & 7) <= 4 else 0
            for bit, cle_ in ((16, "quantite"), (32, "horaires"), (64, "contact")):
                if b & bit:
                    i[cle_] = l.texte()
            if b & 128:
                n = l.varint()
                if n > 6:
                    raise Echec("%d attributs de spot refusés" % n)
                i["attributs"] = [l.texte() for _ in range(n)]
        o["corps"] = c
    elif g == 2:
        cat = l.octet()
        o["corps"] = {"type": "zone", "categorie": cat if cat < 8 else 0, "nom": l.texte(),
                      "sommets": lire_points(l, 1000)}
    elif g == 3:
        nom = l.texte()
        pts = lire_points(l, 25)
        if len(pts) < 2:
            raise Echec("trajet sans arrivée")
        profils = []
        for _ in range(len(pts) - 1):
            p = l.octet()
            if p > 3:
                raise Echec("profil de trajet inconnu : %d" % p)
            profils.append(p)
        o["corps"] = {"type": "trajet", "nom": nom, "points": pts, "profils": profils}
    elif g == 6:
        cible = l.varint()
        f = l.octet()
        genre = f & 7 if 1 <= (f & 7) <= 4 else 0
        etat = gravite = None
        if f & 24:
            s = l.octet()
            if f & 8:
                etat = s & 3
            if f & 16:
                gravite = s >> 2 & 3
        o["corps"] = {"type": "contribution", "cible": cible, "genre": genre, "etat": etat,
                      "gravite": gravite, "le_min": l.varint32(), "texte": l.texte()}
    elif g == 7:
        n = l.varint()
        if n > l.reste():
            raise Echec(TRONQUE)
        bloc = L(l.b[l.p:l.p + n])
        l.p += n
        c = {"type": "foyer", "nom": bloc.texte(), "le_min": bloc.varint32(), "position": None}
        if bloc.octet():
            c["position"] = [bloc.zigzag(), bloc.zigzag()]
        n = bloc.varint()
        if n > 16:
            raise Echec("fiche de foyer de %d membres refusée" % n)
        c["membres"] = []
        for _ in range(n):
            prenom = bloc.texte()
            cat = bloc.octet()
            annee = bloc.varint()
            c["membres"].append({"prenom": prenom, "categorie": cat if cat <= 3 else 0,
                                 "annee": annee if annee < 65536 else 0})
        n = bloc.varint()
        if n > 64:
            raise Echec("fiche de foyer de %d ressources refusée" % n)
        c["ressources"] = []
        for _ in range(n):
            code = bloc.octet()
            valeur = min(bloc.varint(), 0xFFFFFFFF)
            if 1 <= code <= 10:
                c["ressources"].append([code, valeur])
        o["corps"] = c
    return o


def lire_code(l):
    c = l.octet()
    if not 1 <= c <= 10:
        raise Echec("statut inconnu : %d" % c)
    return c


def decoder(b):
    l = L(b)
    g = l.octet()
    if not 1 <= g <= 12:
        raise Echec("type de message inconnu : %d" % g)
    v = {"genre": g}
    if g == 1:
        v["position"] = lire_position(l)
    elif g == 2:
        v["code"] = lire_code(l)
        v["position"] = lire_position(l) if len(b) >= 3 else None
    elif g == 3:
        v["code"] = lire_code(l)
        v["position"] = lire_position(l)
    elif g in (4, 8):
        v["texte"] = l.reste_texte()
    elif g == 5:
        v["objet"] = lire_objet(l)
    elif g in (6, 9, 11):
        v["numero"] = l.varint() & 0xFFFF
        v["texte"] = l.reste_texte()
    elif g == 7:
        v["numero"] = l.varint() & 0xFFFF
        if l.reste() < 5:
            raise Echec(TRONQUE)
        v["empreinte_index"] = l.u32()
        v["refus"] = l.octet() != 0
        n = l.varint()
        if n > 64:
            raise Echec("réponse citant %d passages refusée" % n)
        s = 0
        v["passages"] = []
        for _ in range(n):
            d = l.varint()
            if s + d > 0xFFFFFFFF:
                raise Echec("nombre hors limites : %d" % d)
            s += d
            v["passages"].append(s)
        v["texte"] = l.reste_texte()
    elif g == 10:
        n = l.varint()
        if n > 32:
            raise Echec("accusé de lecture de %d messages refusé" % n)
        v["numeros"] = [l.varint() & 0xFFFF for _ in range(n)]
    elif g == 12:
        e = l.varint()
        if e > 8:
            raise Echec("accusé de réception de %d émetteurs refusé" % e)
        total = 0
        v["entrees"] = []
        for _ in range(e):
            noeud = l.u32()
            n = l.varint()
            total += n
            if total > 32:
                raise Echec("accusé de réception de plus de 32 messages refusé")
            v["entrees"].append({"noeud": noeud, "numeros": [l.varint() & 0xFFFF for _ in range(n)]})
    return v


# ---- radio frames -------------------------------------------------------------

def fragmenter(charge, ident):
    if len(charge) <= 231:
        return [bytes([1, 0]) + charge]
    n = -(-len(charge) // 227)
    if len(charge) > 32 * 227:
        raise Echec("message de %d octets trop long pour la radio (%d morceaux)" % (len(charge), n))
    return [bytes([1, 1, ident >> 8, ident & 0xFF, i, n]) + charge[i * 227:(i + 1) * 227] for i in range(n)]


# ---- Wi-Fi group frames -----------------------------------------------------

def octets_bloc(b):
    return varint(len(b)) + bytes(b)


def encoder_wifi(t):
    g = t["genre"]
    out = bytearray([g])
    if g == 1:
        out += texte(t["indicatif"]) + varint(t["empreinte_objets"]) + varint(t["empreinte_messages"])
    elif g in (2, 3):
        out += octets_bloc(bytes.fromhex(t["octets"]))
    elif g == 4:
        out += varint(t["accuse"]) + u32(t["destinataire"]) + octets_bloc(bytes.fromhex(t["contenu"]))
    elif g == 5:
        out += varint(t["accuse"])
    elif g == 6:
        out += varint(t["debut"]) + varint(t["fin"]) + varint(len(t["entrees"]))
        for e in t["entrees"]:
            out += varint(e["cle"]) + varint(e["version"]) + u32(e["auteur"])
    elif g == 7:
        out += varint(len(t["objets"])) + b"".join(objet(o) for o in t["objets"])
    elif g == 8:
        out += varint(t["debut"]) + varint(t["fin"]) + varint(len(t["empreintes"]))
        out += b"".join(varint(e) for e in t["empreintes"])
    elif g == 9:
        out += varint(len(t["messages"]))
        for m in t["messages"]:
            out += u32(m["de"]) + varint(m["le_ms"]) + octets_bloc(encoder(m["contenu"]))
    elif g == 10:
        out += varint(len(t["positions"]))
        for p in t["positions"]:
            out += u32(p["noeud"]) + texte(p["indicatif"]) + zigzag(p["lat"]) + zigzag(p["lon"])
            out += varint(p["le_ms"])
    elif g == 11:
        out += varint(t["message"]) + varint(t["index"]) + varint(t["total"])
        out += octets_bloc(bytes.fromhex(t["octets"]))
    return bytes(out)


def lire_bloc(l):
    n = l.varint()
    if n > l.reste():
        raise Echec(TRONQUE)
    b = bytes(l.b[l.p:l.p + n])
    l.p += n
    return b


def lire_nombre_wifi(l):
    n = l.varint()
    if n > 512:
        raise Echec("trame Wi-Fi de %d éléments refusée" % n)
    return n


def borne(v, haut):
    if v > haut:
        raise Echec("nombre hors limites : %d" % v)
    return v


def zigzag_entier(l):
    u = l.varint()
    v = (u >> 1) ^ -(u & 1)
    if not -2**31 <= v < 2**31:
        raise Echec("nombre hors limites : %d" % v)
    return v


def decoder_wifi(b):
    if not b:
        raise Echec(TRONQUE)
    g = b[0]
    if not 1 <= g <= 11:
        raise Echec("trame Wi-Fi inconnue : %d" % g)
    l = L(b)
    l.p = 1
    t = {"genre": g}
    if g == 1:
        t["indicatif"] = l.texte()
        t["empreinte_objets"] = l.varint()
        t["empreinte_messages"] = l.varint()
    elif g in (2, 3):
        t["octets"] = lire_bloc(l).hex()
    elif g == 4:
        t["accuse"] = borne(l.varint(), 2**32 - 1)
        t["destinataire"] = l.u32()
        t["contenu"] = lire_bloc(l).hex()
    elif g == 5:
        t["accuse"] = borne(l.varint(), 2**32 - 1)
    elif g in (6, 8):
        t["debut"] = l.varint()
        t["fin"] = l.varint()
        n = lire_nombre_wifi(l)
        if g == 6:
            t["entrees"] = [{"cle": l.varint(), "version": l.varint(), "auteur": l.u32()} for _ in range(n)]
        else:
            t["empreintes"] = [l.varint() for _ in range(n)]
    elif g == 7:
        n = lire_nombre_wifi(l)
        t["objets"] = [lire_objet(l) for _ in range(n)]
    elif g == 9:
        n = lire_nombre_wifi(l)
        t["messages"] = []
        for _ in range(n):
            de = l.u32()
            le = l.varint()
            t["messages"].append({"de": de, "le_ms": le, "contenu": decoder(lire_bloc(l))})
    elif g == 10:
        n = lire_nombre_wifi(l)
        t["positions"] = []
        for _ in range(n):
            noeud = l.u32()
            ind = l.texte()
            lat = zigzag_entier(l)
            lon = zigzag_entier(l)
            t["positions"].append({"noeud": noeud, "indicatif": ind, "lat": lat, "lon": lon,
                                   "le_ms": l.varint()})
    else:
        t["message"] = borne(l.varint(), 65535)
        t["index"] = borne(l.varint(), 65535)
        t["total"] = borne(l.varint(), 65535)
        t["octets"] = lire_bloc(l).hex()
    return t


# ---- transfer frames --------------------------------------------------------

def offre(o):
    return (texte(o["id"]) + bytes([o["genre"]]) + texte(o["nom"]) + texte(o["version"]) +
            varint(o["octets"]) + texte(o["sha256"]) + u32(o["pour"]) + varint(o["le_ms"]))


def encoder_transfert(t):
    g = t["genre"]
    out = bytearray([g])
    if g == 2:
        out += texte(t["offre"]) + texte(t["chemin"]) + varint(t["decalage"])
    elif g == 3:
        out += varint(len(t["offres"])) + b"".join(offre(o) for o in t["offres"])
    elif g == 4:
        out += varint(t["taille"])
    elif g == 5:
        out += octets_bloc(bytes.fromhex(t["octets"]))
    elif g == 7:
        out += texte(t["texte"])
    return bytes(out)


def lire_offre_(l):
    o = {"id": l.texte()}
    g = l.octet()
    if g not in (1, 2):
        raise Echec("genre d'offre inconnu : %d" % g)
    o["genre"] = g
    o["nom"] = l.texte()
    o["version"] = l.texte()
    o["octets"] = l.varint()
    o["sha256"] = l.texte()
    o["pour"] = l.u32()
    o["le_ms"] = l.varint()
    return o


def decoder_transfert(b):
    if not b:
        raise Echec(TRONQUE)
    g = b[0]
    l = L(b)
    l.p = 1
    t = {"genre": g}
    if g == 2:
        t["offre"] = l.texte()
        t["chemin"] = l.texte()
        t["decalage"] = l.varint()
    elif g == 3:
        n = l.varint()
        if n > 4096:
            raise Echec("catalogue de %d offres refusé" % n)
        t["offres"] = [lire_offre_(l) for _ in range(n)]
    elif g == 4:
        t["taille"] = l.varint()
    elif g == 5:
        t["octets"] = lire_bloc(l).hex()
    elif g == 7:
        t["texte"] = l.texte()
    elif g not in (1, 6):
        raise Echec("trame de transfert inconnue : %d" % g)
    return t


# ---- random values ------------------------------------------------------------

def r_texte(r, n=12):
    alphabet = "abcdeéàç日😀 -'"
    return "".join(r.choice(alphabet) for _ in range(r.randint(0, n)))


def r_s32(r):
    return r.choice([0, -1, 1, 2**31 - 1, -2**31, r.randint(-2**31, 2**31 - 1)])


def r_pos(r):
    return {"lat": r_s32(r), "lon": r_s32(r), "alt": r.randint(-500, 9000),
            "heure": r.randint(0, 2**32 - 1), "batterie": r.choice([0, 55, 100, 101, 255])}


def r_objet(r):
    t = r.choice(["retire", "point", "zone", "trajet", "contribution", "foyer"])
    o = {"cle": r.choice([0, 1, 2**64 - 1, r.randint(0, 2**64 - 1)]), "version": r.randint(0, 2**40),
         "auteur": r.randint(0, 2**32 - 1)}
    if t == "retire":
        c = {"type": t}
    elif t == "point":
        i = infos_defaut()
        if r.random() < 0.5:
            i = {"etat": r.randint(0, 3), "gravite": r.randint(0, 3), "fiabilite": r.randint(0, 2),
                 "acces": r.randint(0, 4), "quantite": r_texte(r), "horaires": r_texte(r),
                 "contact": r_texte(r), "attributs": [r_texte(r, 5) for _ in range(r.randint(0, 6))]}
        c = {"type": t, "categorie": r.randint(0, 18), "lat": r_s32(r), "lon": r_s32(r), "nom": r_texte(r),
             "note": r_texte(r), "signale_le_min": r.choice([0, r.randint(1, 2**32 - 1)]), "infos": i}
    elif t == "zone":
        c = {"type": t, "categorie": r.randint(0, 7), "nom": r_texte(r),
             "sommets": [[r_s32(r), r_s32(r)] for _ in range(r.randint(0, 40))]}
    elif t == "trajet":
        n = r.randint(2, 25)
        c = {"type": t, "nom": r_texte(r), "points": [[r_s32(r), r_s32(r)] for _ in range(n)],
             "profils": [r.randint(0, 3) for _ in range(n - 1)]}
    elif t == "contribution":
        c = {"type": t, "cible": r.randint(0, 2**64 - 1), "genre": r.randint(0, 4),
             "etat": r.choice([None, r.randint(0, 3)]), "gravite": r.choice([None, r.randint(0, 3)]),
             "le_min": r.randint(0, 2**32 - 1), "texte": r_texte(r)}
    else:
        c = {"type": t, "nom": r_texte(r), "le_min": r.randint(0, 2**32 - 1),
             "position": r.choice([None, [r_s32(r), r_s32(r)]]),
             "membres": [{"prenom": r_texte(r), "categorie": r.randint(0, 3), "annee": r.randint(0, 65535)}
                         for _ in range(r.randint(0, 16))],
             "ressources": [[r.randint(1, 10), r.randint(0, 2**32 - 1)] for _ in range(r.randint(0, 10))]}
    o["corps"] = c
    return o


def r_contenu(r):
    g = r.randint(1, 12)
    v = {"genre": g}
    if g == 1:
        v["position"] = r_pos(r)
    elif g in (2, 3):
        v["code"] = r.randint(1, 10)
        v["position"] = r_pos(r) if g == 3 or r.random() < 0.5 else None
    elif g in (4, 8):
        v["texte"] = r_texte(r, 60)
    elif g == 5:
        v["objet"] = r_objet(r)
    elif g in (6, 9, 11):
        v["numero"] = r.randint(0, 65535)
        v["texte"] = r_texte(r, 60)
    elif g == 7:
        v["numero"] = r.randint(0, 65535)
        v["empreinte_index"] = r.randint(0, 2**32 - 1)
        v["refus"] = r.random() < 0.5
        v["passages"] = sorted(r.randint(0, 2**32 - 1) for _ in range(r.randint(0, 64)))
        v["texte"] = r_texte(r, 60)
    elif g == 10:
        v["numeros"] = [r.randint(0, 65535) for _ in range(r.randint(0, 32))]
    else:
        reste = 32
        v["entrees"] = []
        for _ in range(r.randint(0, 8)):
            n = r.randint(0, reste)
            reste -= n
            v["entrees"].append({"noeud": r.randint(0, 2**32 - 1), "numeros": [r.randint(0, 65535) for _ in range(n)]})
    return v


def r_u64(r):
    return r.choice([0, 1, 127, 128, 2**32 - 1, 2**64 - 1, r.randint(0, 2**64 - 1)])


def r_hex(r, n=20):
    return bytes(r.randint(0, 255) for _ in range(r.randint(0, n))).hex()


def r_wifi(r):
    g = r.randint(1, 11)
    t = {"genre": g}
    if g == 1:
        t.update(indicatif=r_texte(r), empreinte_objets=r_u64(r), empreinte_messages=r_u64(r))
    elif g in (2, 3):
        t["octets"] = r_hex(r)
    elif g == 4:
        t.update(accuse=r.choice([0, 1, 2**32 - 1]), destinataire=r.randint(0, 2**32 - 1),
                 contenu=encoder(r_contenu(r)).hex() if r.random() < 0.7 else r_hex(r))
    elif g == 5:
        t["accuse"] = r.randint(0, 2**32 - 1)
    elif g == 6:
        t.update(debut=r_u64(r), fin=r_u64(r),
                 entrees=[{"cle": r_u64(r), "version": r_u64(r), "auteur": r.randint(0, 2**32 - 1)}
                          for _ in range(r.randint(0, 20))])
    elif g == 7:
        t["objets"] = [r_objet(r) for _ in range(r.randint(0, 6))]
    elif g == 8:
        t.update(debut=r_u64(r), fin=r_u64(r), empreintes=[r_u64(r) for _ in range(r.randint(0, 20))])
    elif g == 9:
        t["messages"] = [{"de": r.randint(0, 2**32 - 1), "le_ms": r_u64(r), "contenu": r_contenu(r)}
                         for _ in range(r.randint(0, 5))]
    elif g == 10:
        t["positions"] = [{"noeud": r.randint(0, 2**32 - 1), "indicatif": r_texte(r), "lat": r_s32(r),
                           "lon": r_s32(r), "le_ms": r_u64(r)} for _ in range(r.randint(0, 8))]
    else:
        t.update(message=r.randint(0, 65535), index=r.randint(0, 65535), total=r.randint(0, 65535),
                 octets=r_hex(r, 60))
    return t


def traiter(req):
    op = req["op"]
    try:
        if op == "encoder":
            return {"hex": encoder(req["valeur"]).hex()}
        if op == "decoder":
            return {"valeur": decoder(bytes.fromhex(req["hex"]))}
        if op == "fragmenter":
            return {"trames": [t.hex() for t in fragmenter(bytes.fromhex(req["hex"]), req["id"])]}
        if op == "encoder_wifi":
            return {"hex": encoder_wifi(req["valeur"]).hex()}
        if op == "decoder_wifi":
            return {"valeur": decoder_wifi(bytes.fromhex(req["hex"]))}
        if op == "aleatoires_wifi":
            r = random.Random(req["graine"])
            cas = []
            for _ in range(req["nombre"]):
                b = encoder_wifi(r_wifi(r))
                cas.append({"valeur": decoder_wifi(b), "hex": b.hex()})
            return {"cas": cas}
        if op == "encoder_transfert":
            return {"hex": encoder_transfert(req["valeur"]).hex()}
        if op == "decoder_transfert":
            return {"valeur": decoder_transfert(bytes.fromhex(req["hex"]))}
        if op == "aleatoires":
            r = random.Random(req["graine"])
            cas = []
            for _ in range(req["nombre"]):
                v = r_contenu(r)
                cas.append({"valeur": decoder(encoder(v)), "hex": encoder(v).hex()})
            return {"cas": cas}
    except Echec as e:
        return {"erreur": str(e)}
    return {"erreur": "opération inconnue"}


def main():
    # All the requests first: the caller writes them all before it reads.
    requetes = [json.loads(ligne) for ligne in sys.stdin if ligne.strip()]
    for req in requetes:
        sys.stdout.write(json.dumps(traiter(req), ensure_ascii=False) + "\n")
    sys.stdout.flush()


if __name__ == "__main__":
    main()
