"""A dbusmock template loaded after bluez5: mesh modules that really answer.

bluez5 has no GATT objects, and its Connect leaves `Connected` as it was.
This adds, on org.bluez.Mock:

  AjouterAdaptateur(nom)            an adapter whose StartDiscovery refuses a
                                    second discovery with InProgress
  AjouterModule(adaptateur, adresse, proprietes, genre) -> path
      a device with the given Device1 properties (Name, Alias, RSSI, UUIDs…
      only those given); genre "module" carries the mesh service and its
      ToRadio, FromRadio and FromNum, "autre" the same characteristics under
      another service, "aucun" no GATT at all.
  Regler(chemin, cle, valeur)       per-device behaviour: "appairage" (the
                                    subscription is refused), "sommeil_connexion"
                                    or "sommeil_ecriture" (seconds a call sleeps)
  Couper(chemin)                    the module vanishes: Connected goes false

Each ToRadio written goes to the serial stand-in's module logic
(radio/tests/outils/module_simule.py, through the oracle of the published
definitions); its FromRadio answers queue up, each read gives the next, then
an empty value, and FromNum notifies after each queuing. Every ToRadio is one
JSON line in the journal the parameters name.
"""

import os
import sys
import time

import dbus
import dbusmock
from dbusmock import mockobject

BUS_NAME = 'org.bluez'
MAIN_OBJ = '/'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = False

ADAPTATEUR = 'org.bluez.Adapter1'
APPAREIL = 'org.bluez.Device1'
SERVICE = 'org.bluez.GattService1'
CARAC = 'org.bluez.GattCharacteristic1'
MOCK = 'org.bluez.Mock'

SERVICE_MAILLAGE = '6ba1b218-15a8-461f-9fa8-5dcae273eafd'
AUTRE_SERVICE = '0000180f-0000-1000-8000-00805f9b34fb'
TO_RADIO = 'f75c76d2-129e-4dad-a1dd-7866124401e7'
FROM_RADIO = '2c55e69e-4993-11ed-b878-0242ac120002'
FROM_NUM = 'ed9da18c-a800-4f66-a670-aa7547e34453'

ETAT = {'parametres': {}, 'modules': {}}


class Lien:
    """What module_simule writes to: FromRadio answers queued for reads."""

    def __init__(self, appareil):
        self.appareil = appareil
        self.file = []
        self.bruit = b''
        self.compte = 0

    def ecrire(self, message):
        self.file.append(bytes(message))
        self.compte += 1
        chemin = self.appareil + '/service0001/char0004'
        if chemin in mockobject.objects:
            mockobject.objects[chemin].UpdateProperties(CARAC, {
                'Value': dbus.Array(self.compte.to_bytes(4, 'little'), signature='y')})


def module_pour(appareil):
    if appareil not in ETAT['modules']:
        p = ETAT['parametres']
        sys.path.insert(0, str(p['outils']))
        import module_simule  # noqa: E402
        if 'oracle' not in ETAT:
            ETAT['oracle'] = module_simule.Oracle()
        journal = open(str(p['journal']), 'a', encoding='utf-8')
        config = dict(module_simule.CONFIG_DEFAUT)
        lien = Lien(appareil)
        ETAT['modules'][appareil] = (module_simule.Module(lien, ETAT['oracle'], journal, config), lien)
    return ETAT['modules'][appareil]


def reglage(chemin, cle, defaut=None):
    return getattr(mockobject.objects[chemin], 'reglages', {}).get(cle, defaut)


def appareil_de(carac):
    return carac.rsplit('/', 2)[0]


def Connect(appareil):
    s = reglage(appareil.path, 'sommeil_connexion')
    if s:
        time.sleep(float(s))
    appareil.UpdateProperties(APPAREIL, {'Connected': dbus.Boolean(True)})
    appareil.UpdateProperties(APPAREIL, {'ServicesResolved': dbus.Boolean(True)})


def Disconnect(appareil):
    appareil.UpdateProperties(APPAREIL, {'ServicesResolved': dbus.Boolean(False),
                                         'Connected': dbus.Boolean(False)})


def StartDiscovery(adaptateur):
    if adaptateur.props[ADAPTATEUR]['Discovering']:
        raise dbus.exceptions.DBusException('Operation already in progress', name='org.bluez.Error.InProgress')
    adaptateur.UpdateProperties(ADAPTATEUR, {'Discovering': dbus.Boolean(True)})


def StopDiscovery(adaptateur):
    adaptateur.UpdateProperties(ADAPTATEUR, {'Discovering': dbus.Boolean(False)})


def ReadValue(carac, _options):
    appareil = appareil_de(carac.path)
    if carac.props[CARAC]['UUID'] != FROM_RADIO:
        return dbus.Array([], signature='y')
    _, lien = module_pour(appareil)
    if not lien.file:
        return dbus.Array([], signature='y')
    return dbus.Array(lien.file.pop(0), signature='y')


def WriteValue(carac, valeur, _options):
    appareil = appareil_de(carac.path)
    s = reglage(appareil, 'sommeil_ecriture')
    if s:
        time.sleep(float(s))
    if carac.props[CARAC]['UUID'] != TO_RADIO:
        return
    module, _ = module_pour(appareil)
    module.recevoir(bytes(valeur))


def StartNotify(carac):
    appareil = appareil_de(carac.path)
    if reglage(appareil, 'appairage'):
        raise dbus.exceptions.DBusException('Authentication Failed', name='org.bluez.Error.AuthenticationFailed')
    carac.UpdateProperties(CARAC, {'Notifying': dbus.Boolean(True)})


def StopNotify(carac):
    carac.UpdateProperties(CARAC, {'Notifying': dbus.Boolean(False)})


def ajouter_objet(chemin, interface, proprietes, methodes):
    racine = mockobject.objects[MAIN_OBJ]
    racine.AddObject(chemin, interface, proprietes, methodes)
    racine.EmitSignal('org.freedesktop.DBus.ObjectManager', 'InterfacesAdded', 'oa{sa{sv}}', [
        dbus.ObjectPath(chemin), {interface: proprietes}])
    return mockobject.objects[chemin]


@dbus.service.method(MOCK, in_signature='s', out_signature='s')
def AjouterAdaptateur(self, nom):
    chemin = self.AddAdapter(nom, 'Ordinateur')
    a = mockobject.objects[chemin]
    a.AddMethods(ADAPTATEUR, [('StartDiscovery', '', '', StartDiscovery), ('StopDiscovery', '', '', StopDiscovery)])
    return chemin


@dbus.service.method(MOCK, in_signature='ssa{sv}s', out_signature='s')
def AjouterModule(self, adaptateur, adresse, proprietes, genre):
    chemin_adaptateur = '/org/bluez/' + adaptateur
    chemin = chemin_adaptateur + '/dev_' + adresse.replace(':', '_').upper()
    props = {
        'Address': dbus.String(adresse),
        'AddressType': dbus.String('random'),
        'Adapter': dbus.ObjectPath(chemin_adaptateur),
        'Connected': dbus.Boolean(False),
        'ServicesResolved': dbus.Boolean(False),
        'Paired': dbus.Boolean(False),
        'UUIDs': dbus.Array([], signature='s'),
    }
    props.update(proprietes)
    appareil = ajouter_objet(chemin, APPAREIL, props, [
        ('Connect', '', '', Connect), ('Disconnect', '', '', Disconnect),
        ('Pair', '', '', ''), ('CancelPairing', '', '', '')])
    appareil.reglages = {}
    if genre in ('module', 'autre'):
        service = chemin + '/service0001'
        ajouter_objet(service, SERVICE, {
            'UUID': dbus.String(SERVICE_MAILLAGE if genre == 'module' else AUTRE_SERVICE),
            'Device': dbus.ObjectPath(chemin), 'Primary': dbus.Boolean(True)}, [])
        for n, uuid in ((2, TO_RADIO), (3, FROM_RADIO), (4, FROM_NUM)):
            ajouter_objet('%s/char%04d' % (service, n), CARAC, {
                'UUID': dbus.String(uuid), 'Service': dbus.ObjectPath(service),
                'Value': dbus.Array([], signature='y'), 'Notifying': dbus.Boolean(False),
                'Flags': dbus.Array(['read', 'write', 'notify'], signature='s')}, [
                ('ReadValue', 'a{sv}', 'ay', ReadValue), ('WriteValue', 'aya{sv}', '', WriteValue),
                ('StartNotify', '', '', StartNotify), ('StopNotify', '', '', StopNotify)])
    return chemin


@dbus.service.method(MOCK, in_signature='ssv', out_signature='')
def Regler(self, chemin, cle, valeur):
    mockobject.objects[chemin].reglages[str(cle)] = valeur


@dbus.service.method(MOCK, in_signature='s', out_signature='')
def Couper(self, chemin):
    mockobject.objects[chemin].UpdateProperties(APPAREIL, {'ServicesResolved': dbus.Boolean(False),
                                                           'Connected': dbus.Boolean(False)})


def load(mock, parametres):
    ETAT['parametres'] = dict(parametres)
