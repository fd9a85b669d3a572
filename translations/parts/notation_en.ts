<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="ar">
<context>
    <name>FormDescription</name>
    <message>
        <source>المجال [         ،          ] م</source>
        <translation>Domain [         ,          ]</translation>
    </message>
    <message>
        <source>اللون</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>رسم</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>إعداد فريق كورفيستا لطلاب الرياضيات</source>
        <translation>Made by the Korvesta team for mathematics students</translation>
    </message>
    <message>
        <source>انهاء</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>مسح</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>لون الخلفية</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>لون الشبكة</source>
        <translation>Grid colour</translation>
    </message>
    <message>
        <source>المجال [</source>
        <translation>Domain [</translation>
    </message>
    <message>
        <source>،</source>
        <translation>,</translation>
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
        <translation>As the window was designed</translation>
    </message>
    <message>
        <source>المشرق</source>
        <translation>Mashriq</translation>
    </message>
    <message>
        <source>الأردن وفلسطين</source>
        <translation>Jordan and Palestine</translation>
    </message>
    <message>
        <source>الخليج</source>
        <translation>Gulf</translation>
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
        <translation>The program's other texts appear in the chosen language the next time it starts.</translation>
    </message>
</context>
</TS>