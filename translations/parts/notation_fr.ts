<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr" sourcelanguage="ar">
<context>
    <name>FormDescription</name>
    <message>
        <source>المجال [         ،          ] م</source>
        <translation>Domaine [         ;          ]</translation>
    </message>
    <message>
        <source>اللون</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>رسم</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>إعداد فريق كورفيستا لطلاب الرياضيات</source>
        <translation>Réalisé par l’équipe Korvesta pour les élèves en mathématiques</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>لون الخلفية</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>لون الشبكة</source>
        <translation>Couleur grille</translation>
    </message>
    <message>
        <source>المجال [</source>
        <translation>Domaine [</translation>
    </message>
    <message>
        <source>،</source>
        <translation>;</translation>
    </message>
    <message>
        <source>] م</source>
        <translation>]</translation>
    </message>
</context>
<context>
    <name>Notation</name>
    <message>
        <source>كما صُمّمت النافذة</source>
        <translation>Comme la fenêtre d’origine</translation>
    </message>
    <message>
        <source>المشرق</source>
        <translation>Machrek</translation>
    </message>
    <message>
        <source>الأردن وفلسطين</source>
        <translation>Jordanie et Palestine</translation>
    </message>
    <message>
        <source>الخليج</source>
        <translation>Golfe</translation>
    </message>
    <message>
        <source>المغرب العربي</source>
        <translation>Maghreb</translation>
    </message>
</context>
<context>
    <name>korvesta::PictureActions</name>
    <message>
        <source>الترميز</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>تظهر بقية نصوص البرنامج باللغة المختارة عند تشغيله التالي.</source>
        <translation>Les autres textes du programme apparaîtront dans la langue choisie au prochain démarrage.</translation>
    </message>
</context>
</TS>