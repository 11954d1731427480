-- Demo producers of office CHN001: an individual agent with a numbered code and a broker firm
-- of category 'S' with a typed code, each with e-mail addresses and commission rates, and the
-- production sources their types may serve.

INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, effective_dt)
VALUES ('01', '01', 1, 'Agency business', '2000-01-01T00:00:00.000');
INSERT INTO tprodsrc (producer_type_cd, prodn_src_cd, language_id, description, effective_dt)
VALUES ('02', '02', 1, 'Broker business', '2000-01-01T00:00:00.000');

INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, agreement_dt, status_cd, producer_type_cd,
                       branch_cd, bond_amt, overdue_days, credit_term, col16_no, remark_id, work_phone, work_mobile,
                       producer_no, address_line_1, address_line_5, category_cd, credit_limit, bond_validity,
                       register_dt, agr_lic_no, issue_company_cd, alt_last_name, alt_first_name, prod_comm_type_cd,
                       ind_org_ind, rut_no, policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', '1', 'Wei', 'Zhang', '2015-03-01T00:00:00.000', 'A', '01', '001', 5000, 30, 45, 0, 0,
        '010-6512 3456', '138 0013 8000', 1, '12 Jianguo Road', 'Beijing', 'A', 200000, 12,
        '2015-02-15T00:00:00.000', 'AG-0001', 'KC0001', 'Zhang', 'Wei', 'CM', 'I', '110105', '001', 1, 'DEMO');
INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, agreement_dt, status_cd, producer_type_cd,
                       branch_cd, bond_amt, overdue_days, credit_term, col16_no, remark_id, work_phone, producer_no,
                       address_line_1, address_line_5, category_cd, credit_limit, bond_validity, register_dt,
                       agr_lic_no, issue_company_cd, prod_comm_type_cd, ind_org_ind, corp_nominee, bus_reg_no,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', 'BRK001', '', 'Eastern Harbour Brokers Ltd', '2012-07-01T00:00:00.000', 'A', '02', '002', 20000,
        60, 90, 0, 0, '021-6321 0000', 2, '88 Century Avenue', 'Shanghai', 'S', 1000000, 24,
        '2012-06-20T00:00:00.000', 'BR-0002', 'KC0001', 'DM', 'O', 'Li Na', '310000400012345', '001', 1, 'DEMO');

INSERT INTO tphonref (ref_group_cd, producer_cd, home_email, work_email, policy_iss_off_cd, userid_cd)
VALUES ('CHN001', '1', 'wei.zhang@example.com', 'zhang.wei@agency.example.com', '001', 'DEMO');
INSERT INTO tphonref (ref_group_cd, producer_cd, home_email, work_email, policy_iss_off_cd, userid_cd)
VALUES ('CHN001', 'BRK001', NULL, 'office@harbour-brokers.example.com', '001', 'DEMO');

INSERT INTO tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, comm_type_cd, commission, renewal_comm,
                      auth_limit, quota, userid_cd)
VALUES ('CHN001', '1', 'PRP01', 'M', 'P', 15, 10, 500000, 2000000, 'DEMO');
INSERT INTO tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, comm_type_cd, commission, renewal_comm,
                      auth_limit, quota, userid_cd)
VALUES ('CHN001', '1', 'LIA01', 'S', 'P', 12.5, 7.5, 250000, 1000000, 'DEMO');
INSERT INTO tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, comm_type_cd, commission, renewal_comm,
                      auth_limit, quota, userid_cd)
VALUES ('CHN001', 'BRK001', 'PRP01', 'A', 'P', 17.5, 12, 5000000, 20000000, 'DEMO');

-- Where the default rates come from: the producer's own contract ('PC') or the broker agreement
-- ('BA'); the sub-producer and a fixed-amount agency rate of the property and liability products.
UPDATE tprodcom SET comm_src_cd = 'PC' WHERE ref_group_cd = 'CHN001' AND producer_cd = '1';
UPDATE tprodcom SET comm_src_cd = 'BA' WHERE ref_group_cd = 'CHN001' AND producer_cd = 'BRK001';
INSERT INTO tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, comm_type_cd, commission, renewal_comm,
                      auth_limit, quota, userid_cd, comm_src_cd)
VALUES ('CHN001', '2', 'PRP01', 'S', 'P', 5, 4, 100000, 500000, 'DEMO', 'PC');
INSERT INTO tprodcom (ref_group_cd, producer_cd, product_cd, working_as_cd, comm_type_cd, commission, renewal_comm,
                      auth_limit, quota, userid_cd, comm_src_cd)
VALUES ('CHN001', '3', 'LIA01', 'M', 'A', 2500, 2000, 100000, 500000, 'DEMO', 'FX');

-- Two more producers whose names begin as the agency's does, one of each kind, so that a name
-- search lists individuals and organisations together; the broker's typed code shares the
-- first broker's prefix.
INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, status_cd, producer_type_cd, branch_cd,
                       producer_no, address_line_1, address_line_5, category_cd, prod_comm_type_cd, ind_org_ind,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', '5', 'Fei', 'Peng', 'N', '01', '001', 6, '15 Dongfeng Road', 'Guangzhou', 'A', 'CM', 'I', '001', 1,
        'DEMO');
INSERT INTO tproducer (ref_group_cd, producer_cd, first_name, last_name, status_cd, producer_type_cd, branch_cd,
                       producer_no, address_line_1, address_line_5, category_cd, prod_comm_type_cd, ind_org_ind,
                       policy_iss_off_cd, language_id, userid_cd)
VALUES ('CHN001', 'BRK002', '', 'Pearl River Brokers Ltd', 'N', '02', '002', 7, '9 Binjiang Road', 'Guangzhou', 'S',
        'DM', 'O', '001', 1, 'DEMO');

-- The agent's typed addresses: the home office in Beijing (the mailing address) and a branch in
-- Hong Kong, typed as a foreign address.
INSERT INTO taddr (ref_group_cd, owner_type_cd, owner_no, address_seq_no, addr_type_cd, address_line_1, address_line_2,
                   city_nm, province_cd, district_cd, postal_cd, country_cd, mail_fg, province_nm, district_nm, userid_cd)
VALUES ('CHN001', 'P', 1, 1, 'HO', '12 Jianguo Road', 'Tower B, 7/F', 'Beijing', '11', '110105', '100022', 'CN', 'Y',
        'Beijing', 'Chaoyang', 'DEMO');
INSERT INTO taddr (ref_group_cd, owner_type_cd, owner_no, address_seq_no, addr_type_cd, address_line_1, address_line_2,
                   city_nm, province_cd, district_cd, postal_cd, country_cd, mail_fg, province_nm, district_nm, userid_cd)
VALUES ('CHN001', 'P', 1, 2, 'BR', '20 Queen''s Road Central', 'Cheung Kong Center, 18/F', 'Hong Kong', ' ', NULL,
        '', 'HK', 'N', 'Hong Kong Island', 'Central', 'DEMO');
-- The broker firm's linked producers: the agent as a sub-agent and the second broker as a member of
-- its group.
INSERT INTO tprdrlnk (ref_group_cd, producer_cd, linked_producer_cd, link_type_cd, userid_cd)
VALUES ('CHN001', 'BRK001', '1', 'SUB', 'DEMO84');
INSERT INTO tprdrlnk (ref_group_cd, producer_cd, linked_producer_cd, link_type_cd, userid_cd)
VALUES ('CHN001', 'BRK001', 'BRK002', 'GRP', 'DEMO84');

-- The agency's withholding tax of the last months, and its reserve.
INSERT INTO tprodwtax (ref_group_cd, producer_cd, yymm, tax_amt) VALUES ('CHN001', '3', 2609, 1250.5);
INSERT INTO tprodwtax (ref_group_cd, producer_cd, yymm, tax_amt) VALUES ('CHN001', '3', 2610, 980);
INSERT INTO tprodwtax (ref_group_cd, producer_cd, yymm, tax_amt) VALUES ('CHN001', '3', 2611, 1437.87);
INSERT INTO tprodres (ref_group_cd, producer_cd, bank_guarantee, total_net_prem, total_money_recv, src_sys_id, userid_cd)
VALUES ('CHN001', '3', 500000, 1280000, 1150000, 'CL', 'DEMO');
-- The broker's contacts: its corporate nominee and an accountant, with their numbers.
INSERT INTO tcontact (owner_kind_cd, policy_iss_off_cd, ref_group_cd, contact_id, row_no, last_name, middle_initial,
                      first_name, comments, src_sys_id, userid_cd, owner_cd, second_key, phone_key, position_cd)
VALUES ('P', '001', 'CHN001', 86, 1, 'Li Na', NULL, 'Ms', 'Nominee since 2012', 'CL', 'DEMO', 'BRK001', 86, 86, 'G');
INSERT INTO tcontact (owner_kind_cd, policy_iss_off_cd, ref_group_cd, contact_id, row_no, last_name, middle_initial,
                      first_name, comments, src_sys_id, userid_cd, owner_cd, second_key, phone_key, position_cd)
VALUES ('P', '001', 'CHN001', 86, 2, 'Chen', 'Q', 'Hua', 'Accounts', 'CL', 'DEMO', 'BRK001', 186, 186, 'M');
INSERT INTO tcontphn (ref_group_cd, phone_key, work_phone, work_mobile, work_email, home_phone)
VALUES ('CHN001', 86, '021-6321 0086', '139 0000 0086', 'li.na@harbour-brokers.example.com', '021-5000 0086');
INSERT INTO tcontphn (ref_group_cd, phone_key, work_phone, work_fax)
VALUES ('CHN001', 186, '021-6321 0186', '021-6321 0187');
